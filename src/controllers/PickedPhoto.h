#pragma once

#include "models/Photo.h"
#include "platform/media/LocalFiles.h"

#include <QFileInfo>
#include <QStringList>

// The first file a file dialog picked, read whole, as a photo held in
// memory (nothing when none was picked).
inline Photo pickedPhoto(const QStringList &paths)
{
    Photo picked;
    if (paths.isEmpty())
        return picked;
    const QString path = paths.first();
    LocalFiles::noteOwn(path);
    picked.name = QFileInfo(path).fileName();
    picked.path = path;
    picked.originalPath = path;
    picked.type = QStringLiteral("photo");
    picked.bytes = LocalFiles::read(path);
    return picked;
}
