#pragma once

#include "models/catalogue/Photo.h"

#include <QList>
#include <QVariantList>

// Photo lists as QML holds them: each entry a photo value. Entries of any
// other kind are dropped with a console line.
QVariantList photoValuesOf(const QList<Photo> &photos);
QList<Photo> photoListOf(const QVariantList &values);
