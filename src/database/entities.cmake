# The stored kinds, by group: one header per kind, one binding source per
# group, written by the build (cmake/QuorvelStoreKinds.cmake). A feature's own
# kinds are a group of their own, in its store/CMakeLists.txt.
#
# Orders, their lines, payments, discount proposals, returns, listings,
# promotions and rides.
quorvel_store_kinds(Sales
  objectbox/SaleOrder.h objectbox/OrderProduct.h objectbox/Payment.h objectbox/Discount.h
  objectbox/Return.h objectbox/ReturnProduct.h objectbox/Sell.h objectbox/Promotion.h
  objectbox/PromotionItem.h objectbox/Ride.h)
# Products, variants, collections, categories, attributes, features, media and
# their links.
quorvel_store_kinds(Catalogue
  objectbox/Product.h objectbox/Variant.h objectbox/Collection.h objectbox/Category.h
  objectbox/Attribute.h objectbox/AttributeValue.h objectbox/Feature.h objectbox/FeatureValue.h
  objectbox/Photo.h objectbox/ProductAttributeValue.h objectbox/ProductCollectionVariant.h
  objectbox/ProductFeatureValue.h)
# Supplies, purchases, suppliers, expenses, stocks and their movements.
quorvel_store_kinds(Procurement
  objectbox/Batch.h objectbox/BatchProduct.h objectbox/Purchase.h objectbox/PurchaseProduct.h
  objectbox/Supplier.h objectbox/Expense.h objectbox/ExpenseCategory.h objectbox/Stock.h
  objectbox/Trackable.h objectbox/History.h)
# Addresses, places, route points, customers, receivers and deliveries.
quorvel_store_kinds(Places
  objectbox/Address.h objectbox/City.h objectbox/Country.h objectbox/Quarter.h objectbox/Relay.h
  objectbox/Zone.h objectbox/Point.h objectbox/Customer.h objectbox/Receiver.h objectbox/Delivery.h
  objectbox/DeliveryProduct.h)
# Users, guests, feed items, views, services, shop types and order attribution.
quorvel_store_kinds(People
  objectbox/User.h objectbox/Guest.h objectbox/Feed.h objectbox/View.h objectbox/Service.h
  objectbox/ShopType.h objectbox/Campaign.h objectbox/Source.h objectbox/Medium.h)
# Staff members, shops and branches.
quorvel_store_kinds(Staff
  objectbox/Administrator.h objectbox/Shop.h objectbox/Warehouse.h)
# What the kinds share: the kind lists, the model rows, the order channels' form.
target_sources(quorvel_database PRIVATE
  objectbox/KindList.h objectbox/StoredModel.h objectbox/OrderChannel.h)
