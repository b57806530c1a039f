/*
 * Turns a record's flat JSON into form fields and appends a file part for each photo that holds
 * its bytes; deliveryForm() feeds it a delivery's own JSON and photos, an absent list counting as
 * empty.
 */
#include "services/RecordForm.h"

#include "models/Delivery.h"
#include "models/Photo.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// The file name a photo goes by: a bare name, never the path it was picked from.
QString bareFileNameOf(const Photo &photo, qsizetype index)
{
    // Tries the photo's name, then its original path, then its list position: the third photo with
    // neither becomes "photo-2".
    QString name = QFileInfo(photo.name.value_or(QString())).fileName();
    if (name.isEmpty())
        name = QFileInfo(photo.originalPath).fileName();
    if (name.isEmpty())
        name = QStringLiteral("photo-%1").arg(index);
    return name;
}

} // namespace

ApiForm recordForm(const Json &serverForm, const QList<Photo> &photos)
{
    ApiForm form = ApiForm::fromJson(serverForm);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    const QMimeDatabase types;
    for (qsizetype i = 0; i < photos.size(); ++i) {
        const Photo &photo = photos.at(i);
        if (!photo.bytes)
            continue;
        // The content type is detected from the bytes, so a misleading file extension has no
        // effect on it.
        form.file(ApiForm::File {
            .name = QStringLiteral("photo[]"),
            .fileName = bareFileNameOf(photo, i),
            .contentType = types.mimeTypeForData(*photo.bytes).name().toLatin1(),
            .data = *photo.bytes,
        });
    }
    return form;
}

ApiForm deliveryForm(const Delivery &delivery)
{
    return recordForm(delivery.toServerJson(), delivery.photos.value_or(QList<Photo>()));
}
