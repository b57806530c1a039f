/*
 * Passes local paths to QDesktopServices, the file itself for open() and its folder for share().
 */
#include "platform/media/FileHandoff.h"
#include "platform/Log.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool DesktopFileHandoff::open(const QString &path)
{
    // fromLocalFile() escapes characters such as # that URL parsing would take as syntax.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened)
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no application opens") << QFileInfo(path).fileName();
    return opened;
}

bool DesktopFileHandoff::share(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
