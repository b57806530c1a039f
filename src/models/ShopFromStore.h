#pragma once

// A shop record rebuilt from its stored form without looking up related records.

#include "database/objectbox/Shop.h"
#include "models/Shop.h"

namespace objectbox {

inline ::Shop shopFromObjectBox(const Shop &entity)
{
    return ::Shop::fromObjectBoxValues(entity);
}

} // namespace objectbox
