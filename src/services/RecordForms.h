#pragma once

#include "services/ApiForm.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

struct Delivery;
struct Photo;
struct Return;
struct Shop;

// The multipart forms of records saved that way: every value of the server form that is not null
// as one text field, "api" = "true", and one "photo[]" part per new photo.

// What a photo to upload sends: its content held in memory, else the bytes
// of its local file when that file was picked or made here (LocalFiles); none
// (said on the console) otherwise, or when it cannot be read.
std::optional<QByteArray> photoUploadContent(const Photo &photo);

// True when a save may send this photo's content: it is held in memory, or its
// local file was picked or made here (LocalFiles). A path that came with JSON,
// directly or through the store, never names a file to upload.
bool photoMayBeSent(const Photo &photo);

// Which photos count as not yet uploaded: one without an id that has a local path, and, unless only
// local files count, one holding its content.
// The first of the pictures a file dialog picked, as a photo of this
// machine (its name, path, bytes), for the image editor; none picked gives
// an empty photo without bytes.
Photo pickedPicture(const QStringList &paths);
// A picked file's name: the last part of its path, after either separator
// (a path may come from a Windows machine).
QString pictureFileName(const QString &path);

enum class NewPhotos { LocalOrHeld, LocalOnly };
bool isNewPhoto(const Photo &photo, NewPhotos rule = NewPhotos::LocalOrHeld);

// Appends a `part` ("photo[]") for each photo not yet uploaded. The part is named by the current
// time in milliseconds and the photo's bare name; a local file that may not or cannot be read is
// left out.
void addNewPhotos(ApiForm &form, const std::optional<QList<Photo>> &photos,
    NewPhotos rule = NewPhotos::LocalOrHeld, const QString &part = QStringLiteral("photo[]"));

// The multipart form of a record's server form and its photos: the fields above, then "api",
// then the new photos.
ApiForm recordForm(const Json &serverForm, const std::optional<QList<Photo>> &photos);

// The form posted to "/returns".
ApiForm returnForm(const Return &orderReturn);

// The form that saves a delivery.
ApiForm deliveryForm(const Delivery &delivery);

// The form that saves a shop or asks for its suggestions: its reduced form, "api", the new photos
// by `rule` and, with `documents`, a "document[]" part per new local document.
ApiForm shopForm(const Shop &shop, NewPhotos rule, bool documents);
