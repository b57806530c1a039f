#pragma once

// The stored kinds of products, variants, collections, categories, attributes, features, media and their
// links.

#include "database/objectbox/Attribute.h"
#include "database/objectbox/AttributeValue.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Feature.h"
#include "database/objectbox/FeatureValue.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/ProductAttributeValue.h"
#include "database/objectbox/ProductCollectionVariant.h"
#include "database/objectbox/ProductFeatureValue.h"
#include "database/objectbox/Variant.h"

namespace objectbox {

using CatalogueKinds = KindList<Product, Variant, Collection, Category, Attribute, AttributeValue, Feature,
    FeatureValue, Photo, ProductAttributeValue, ProductCollectionVariant, ProductFeatureValue>;

} // namespace objectbox
