# The stored kinds: one header per kind, one binding source per group of kinds.
target_sources(quorvel_database PRIVATE
  objectbox/Address.h objectbox/Attribute.h objectbox/AttributeValue.h objectbox/Batch.h
  objectbox/BatchProduct.h objectbox/Campaign.h objectbox/CatalogueKinds.h objectbox/Category.h
  objectbox/City.h objectbox/Collection.h objectbox/Country.h objectbox/Customer.h
  objectbox/Delivery.h objectbox/DeliveryProduct.h objectbox/Discount.h objectbox/Expense.h
  objectbox/ExpenseCategory.h objectbox/Feature.h objectbox/FeatureValue.h objectbox/Feed.h
  objectbox/Guest.h objectbox/History.h objectbox/KindList.h objectbox/StoredModel.h objectbox/Medium.h
  objectbox/OrderChannel.h objectbox/OrderProduct.h objectbox/Payment.h objectbox/PeopleKinds.h
  objectbox/Photo.h objectbox/PlacesKinds.h objectbox/Point.h objectbox/ProcurementKinds.h
  objectbox/Product.h objectbox/ProductAttributeValue.h objectbox/ProductCollectionVariant.h objectbox/ProductFeatureValue.h
  objectbox/Promotion.h objectbox/PromotionItem.h objectbox/Purchase.h objectbox/PurchaseProduct.h
  objectbox/Quarter.h objectbox/Receiver.h objectbox/Relay.h objectbox/Return.h
  objectbox/ReturnProduct.h objectbox/Ride.h objectbox/SaleOrder.h objectbox/SalesKinds.h
  objectbox/Sell.h objectbox/Service.h objectbox/ShopType.h objectbox/Source.h
  objectbox/StaffKinds.h objectbox/Stock.h objectbox/Supplier.h objectbox/Trackable.h
  objectbox/User.h objectbox/Variant.h objectbox/View.h objectbox/Zone.h
  objectbox/CatalogueBindings.cpp objectbox/PeopleBindings.cpp objectbox/PlacesBindings.cpp objectbox/ProcurementBindings.cpp objectbox/SalesBindings.cpp)
