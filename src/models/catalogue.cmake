# Catalogue records: products, variants, attributes, features, categories, collections, media and
# the small catalogue records.
target_sources(quorvel_models PRIVATE
  catalogue/Attribute.h catalogue/Attribute.cpp
  catalogue/AttributeValue.h catalogue/AttributeValue.cpp
  catalogue/Category.h catalogue/Category.cpp
  catalogue/Collection.h catalogue/Collection.cpp
  catalogue/Feature.h catalogue/Feature.cpp
  catalogue/FeatureValue.h catalogue/FeatureValue.cpp
  catalogue/Label.h catalogue/Label.cpp
  catalogue/Option.h catalogue/Option.cpp
  catalogue/Photo.h catalogue/Photo.cpp
  catalogue/Product.h catalogue/Product.cpp
  catalogue/ProductAttributeValue.h catalogue/ProductAttributeValue.cpp
  catalogue/ProductVendor.h catalogue/ProductVendor.cpp
  catalogue/Tag.h catalogue/Tag.cpp
  catalogue/Variant.h catalogue/Variant.cpp
  support/RecordContext.h support/RecordContext.cpp
  support/Fields.h support/StoreFields.h support/LangMap.h support/LangMap.cpp support/RecordValue.h
  support/StoreKeys.h support/StoreKeys.cpp support/StoredItem.h
  support/RecordForms.h
  support/NestedItem.h
  support/Commission.h support/Commission.cpp
)
