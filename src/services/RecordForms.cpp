#include "services/RecordForms.h"

#include "models/Delivery.h"
#include "models/Photo.h"
#include "models/Return.h"
#include "platform/media/LocalFiles.h"

#include <QDateTime>
#include <QFileInfo>

std::optional<QByteArray> photoUploadContent(const Photo &photo)
{
    if (photo.bytes)
        return *photo.bytes;
    return LocalFiles::read(photo.path.value_or(QString()));
}

bool photoMayBeSent(const Photo &photo)
{
    return photo.bytes || (photo.path && !photo.path->isEmpty() && LocalFiles::mayRead(*photo.path));
}

void addNewPhotos(ApiForm &form, const std::optional<QList<Photo>> &photos)
{
    if (!photos)
        return;
    for (const Photo &photo : *photos) {
        const bool local = !photo.id && photo.path && !photo.path->isEmpty();
        if (!local && !photo.bytes)
            continue;
        ApiForm::File file;
        file.name = QStringLiteral("photo[]");
        // Only the bare name travels: never a folder of this machine.
        file.fileName = QString::number(QDateTime::currentMSecsSinceEpoch())
            + QFileInfo(photo.name.value_or(QString())).fileName();
        std::optional<QByteArray> content = photoUploadContent(photo);
        if (!content)
            continue;
        file.data = std::move(*content);
        form.file(std::move(file));
    }
}

ApiForm recordForm(const Json &serverForm, const std::optional<QList<Photo>> &photos)
{
    ApiForm form = ApiForm::fromJson(serverForm);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    addNewPhotos(form, photos);
    return form;
}

ApiForm returnForm(const Return &orderReturn)
{
    return recordForm(orderReturn.toServerJson(), orderReturn.photos);
}

ApiForm deliveryForm(const Delivery &delivery)
{
    return recordForm(delivery.toServerJson(), delivery.photos);
}
