#pragma once

// A shop record rebuilt from its stored form: the shop's own values. The
// related records it refers to by id (photos, categories, types, places) are
// not looked up here.

#include "database/objectbox/Shop.h"

struct Shop;

namespace objectbox {

::Shop shopFromObjectBox(const Shop &entity);

} // namespace objectbox
