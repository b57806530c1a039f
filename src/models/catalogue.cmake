# Catalogue records: products, variants, attributes, features, categories, collections, media and
# the small catalogue records.
target_sources(quorvel_models PRIVATE
  Attribute.h Attribute.cpp
  AttributeValue.h AttributeValue.cpp
  Category.h Category.cpp
  Collection.h Collection.cpp
  Feature.h Feature.cpp
  FeatureValue.h FeatureValue.cpp
  Label.h Label.cpp
  Option.h Option.cpp
  Photo.h Photo.cpp
  Product.h Product.cpp
  ProductAttributeValue.h ProductAttributeValue.cpp
  ProductVendor.h ProductVendor.cpp
  Tag.h Tag.cpp
  Variant.h Variant.cpp
  support/RecordContext.h support/RecordContext.cpp
  support/Fields.h support/StoreFields.h support/LangMap.h support/LangMap.cpp support/RecordValue.h
  support/StoreKeys.h support/StoreKeys.cpp support/StoredItem.h
  support/RecordForms.h
  support/NestedItem.h
  support/Commission.h support/Commission.cpp
)
