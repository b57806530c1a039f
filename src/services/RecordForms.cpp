/*
 * Assembles upload forms from a record's JSON and its photos, and turns picked files into photos.
 * The record functions go through recordForm(), which writes the fields and hands the photos to
 * addNewPhotos(); that one filters them with isNewPhoto() and fetches their content with
 * photoUploadContent(). File access goes through LocalFiles, so a picked path has to be noted
 * there before it is read.
 */
#include "services/RecordForms.h"

#include "models/catalogue/Photo.h"
#include "models/delivery/Delivery.h"
#include "models/sales/Return.h"
#include "models/shop/Shop.h"
#include "platform/media/LocalFiles.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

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

Photo pickedPicture(const QStringList &paths)
{
    Photo picked;
    if (paths.isEmpty())
        return picked;
    const QString path = paths.first();
    // Must precede the read below, as LocalFiles gives out only files noted as picked or made
    // here.
    LocalFiles::noteOwn(path); // the view's file dialog picked it
    picked.name = pictureFileName(path);
    picked.path = path;
    picked.originalPath = path;
    picked.type = QStringLiteral("photo");
    picked.bytes = LocalFiles::read(path);
    return picked;
}

QString pictureFileName(const QString &path)
{
    // A missing separator counts as -1, so a bare name is kept whole from position 0; in
    // "C:\pics\a.png" the last one is at 7 and "a.png" remains.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

bool isNewPhoto(const Photo &photo, NewPhotos rule)
{
    // An id marks a photo as already uploaded, yet under LocalOrHeld one with an id is still sent
    // when it holds bytes.
    const bool local = !photo.id && photo.path && !photo.path->isEmpty();
    return local || (rule == NewPhotos::LocalOrHeld && photo.bytes);
}

void addNewPhotos(
    ApiForm &form, const std::optional<QList<Photo>> &photos, NewPhotos rule, const QString &part)
{
    if (!photos)
        return;
    for (const Photo &photo : *photos) {
        if (!isNewPhoto(photo, rule))
            continue;
        ApiForm::File file;
        file.name = part;
        // Only the bare name travels: never a folder of this machine.
        file.fileName = QString::number(QDateTime::currentMSecsSinceEpoch())
            + QFileInfo(photo.name.value_or(QString())).fileName();
        // Without content the part is dropped before it reaches the form, and the loop goes on
        // with the next photo.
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

ApiForm shopForm(const Shop &shop, NewPhotos rule, bool documents)
{
    // No photos are passed here, since recordForm() would add them under the default rule instead
    // of the caller's.
    ApiForm form = recordForm(shop.toJsonSimple(), std::nullopt);
    addNewPhotos(form, shop.photos, rule);
    if (documents)
        addNewPhotos(form, shop.documents, NewPhotos::LocalOnly, QStringLiteral("document[]"));
    return form;
}
