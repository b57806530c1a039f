#pragma once

#include "services/ApiForm.h"

#include <QByteArray>
#include <QList>

#include <optional>

struct Delivery;
struct Photo;
struct Return;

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

// Appends a "photo[]" part for each photo not yet uploaded: one without an id that has a local
// path, or one holding its content. The part is named by the current time in milliseconds and the
// photo's bare name; a local file that may not or cannot be read is left out.
void addNewPhotos(ApiForm &form, const std::optional<QList<Photo>> &photos);

// The multipart form of a record's server form and its photos: the fields above, then "api",
// then the new photos.
ApiForm recordForm(const Json &serverForm, const std::optional<QList<Photo>> &photos);

// The form posted to "/returns".
ApiForm returnForm(const Return &orderReturn);

// The form that saves a delivery.
ApiForm deliveryForm(const Delivery &delivery);
