#pragma once

#include "services/ApiForm.h"

#include <QList>

struct Delivery;
struct Photo;

// The multipart body that saves a record: one text field per value of its flat form that is not
// null, in the form's key order and in the value's text form, then "api" = "true", then one
// "photo[]" file per photo picked on this machine and not uploaded yet (one that holds its
// content). Photos already on the server travel in the flat form's "photos" text.
ApiForm recordForm(const Json &serverForm, const QList<Photo> &photos);

// The body that saves a delivery.
ApiForm deliveryForm(const Delivery &delivery);
