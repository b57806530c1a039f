#pragma once

#include "core/QmlValueType.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/AttributeValue.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/FeatureValue.h"
#include "models/catalogue/Label.h"
#include "models/catalogue/Option.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Tag.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/Address.h"
#include "models/delivery/Country.h"
#include "models/people/Account.h"
#include "models/people/Follow.h"
#include "models/people/Friend.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/AgeRange.h"
#include "models/shop/Campaign.h"
#include "models/shop/Division.h"
#include "models/shop/Interest.h"
#include "models/shop/Language.h"
#include "models/shop/Medium.h"
#include "models/shop/Occasion.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "models/shop/Service.h"
#include "models/shop/Setting.h"
#include "models/shop/Shop.h"
#include "models/shop/ShopType.h"
#include "models/shop/Slide.h"
#include "models/shop/Source.h"
#include "models/staff/Administrator.h"
#include "models/staff/Role.h"
// The procurement, sales, stock and feed records the business and feed pages show.
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Receiver.h"
#include "models/people/Feed.h"
#include "models/people/Gift.h"
#include "models/people/Notification.h"
#include "models/procurement/Batch.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/Expense.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Group.h"
#include "models/sales/IncomeStatement.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Payment.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"
#include "models/shop/Ad.h"
#include "models/shop/Day.h"
#include "models/stocks/History.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
// The basket's and checkout's records.
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Zone.h"
#include "models/sales/Cart.h"
#include "models/sales/CartProduct.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"

#include <QQmlEngine>

// The records the views read, as QML value types: a view declares
// `required property account record` and reads `record.typeId` or calls
// `record.getTitle()`, checked by the linter. Views never make one: records
// come from the controllers, and edits go back through their setters. Every
// record with fields for views is here; the access token is not, on purpose.
#define RECORD_QML_TYPE(Record, qmlName)                                                                     \
    FOREIGN_QML_VALUE(Record, qmlName, "Records come from the controllers.")

// A record's status enumeration under its own name: `OrderStatus.Cancelled`;
// moc expands the macro as it does the one above.
#define RECORD_QML_ENUMS(Enum)                                                                               \
    namespace Enum##Qml                                                                                      \
    {                                                                                                        \
        Q_NAMESPACE                                                                                          \
        QML_FOREIGN_NAMESPACE(Enum)                                                                          \
        QML_NAMED_ELEMENT(Enum)                                                                              \
    }

RECORD_QML_TYPE(Account, account)
RECORD_QML_TYPE(Administrator, administrator)
RECORD_QML_TYPE(AgeRange, ageRange)
RECORD_QML_TYPE(Attribute, attribute)
RECORD_QML_TYPE(AttributeValue, attributeValue)
RECORD_QML_TYPE(Campaign, campaign)
RECORD_QML_TYPE(Category, category)
RECORD_QML_TYPE(Collection, collection)
RECORD_QML_TYPE(Division, division)
RECORD_QML_TYPE(Feature, feature)
RECORD_QML_TYPE(FeatureValue, featureValue)
RECORD_QML_TYPE(Follow, follow)
RECORD_QML_TYPE(Friend, friend)
RECORD_QML_TYPE(Guest, guest)
RECORD_QML_TYPE(Interest, interest)
RECORD_QML_TYPE(Label, label)
RECORD_QML_TYPE(Language, language)
RECORD_QML_TYPE(Medium, medium)
RECORD_QML_TYPE(Occasion, occasion)
RECORD_QML_TYPE(Option, option)
// A picture, video or document of a record, as the media views show it.
RECORD_QML_TYPE(Photo, photo)
RECORD_QML_TYPE(Product, product)
RECORD_QML_TYPE(Promotion, promotion)
RECORD_QML_TYPE(PromotionProduct, promotionProduct)
RECORD_QML_TYPE(Role, role)
RECORD_QML_TYPE(Search, search)
RECORD_QML_TYPE(Sell, sell)
RECORD_QML_TYPE(Service, service)
RECORD_QML_TYPE(Setting, setting)
RECORD_QML_TYPE(Shop, shop)
RECORD_QML_TYPE(ShopType, shopType)
RECORD_QML_TYPE(Slide, slide)
RECORD_QML_TYPE(Source, source)
RECORD_QML_TYPE(Tag, tag)
RECORD_QML_TYPE(Country, country)
RECORD_QML_TYPE(User, user)
RECORD_QML_TYPE(Variant, variant)
RECORD_QML_TYPE(Will, will)
RECORD_QML_TYPE(Wish, wish)
// A way of paying that the service offers; the setting controller lists them.
RECORD_QML_TYPE(PaymentMethod, paymentMethod)

// The procurement, sales, stock and feed records.
RECORD_QML_TYPE(Ad, ad)
RECORD_QML_TYPE(Batch, batch)
RECORD_QML_TYPE(BatchProduct, batchProduct)
RECORD_QML_TYPE(Customer, customer)
RECORD_QML_TYPE(Day, day)
RECORD_QML_TYPE(Delivery, delivery)
RECORD_QML_TYPE(DeliveryProduct, deliveryProduct)
// "return" is a reserved word of QML.
RECORD_QML_TYPE(Return, orderReturn)
RECORD_QML_TYPE(ReturnProduct, returnProduct)
RECORD_QML_TYPE(Receiver, receiver)
RECORD_QML_TYPE(Expense, expense)
RECORD_QML_TYPE(ExpenseCategory, expenseCategory)
RECORD_QML_TYPE(IncomeStatement, incomeStatement)
RECORD_QML_TYPE(Record, incomeStatementRecord)
RECORD_QML_TYPE(Feed, feed)
RECORD_QML_TYPE(Gift, gift)
RECORD_QML_TYPE(GiftIdea, giftIdea)
RECORD_QML_TYPE(Notification, notification)
// A payout of the user's balance.
// The place a location field reports.
RECORD_QML_TYPE(Address, address)

RECORD_QML_TYPE(Order, order)
RECORD_QML_TYPE(OrderProduct, orderProduct)
RECORD_QML_TYPE(Payment, payment)
RECORD_QML_TYPE(Purchase, purchase)
RECORD_QML_TYPE(PurchaseProduct, purchaseProduct)
RECORD_QML_TYPE(Stock, stock)
RECORD_QML_TYPE(Supplier, supplier)
RECORD_QML_TYPE(Trackable, trackable)
// The stock pages' branches and movements.
RECORD_QML_TYPE(Warehouse, warehouse)
RECORD_QML_TYPE(History, history)

// The basket, its lines, codes and discounts, and the checkout's group,
// cities and relays.
RECORD_QML_TYPE(Group, group)
RECORD_QML_TYPE(Cart, cart)
RECORD_QML_TYPE(CartProduct, cartProduct)
RECORD_QML_TYPE(Code, code)
RECORD_QML_TYPE(Discount, discount)
RECORD_QML_TYPE(City, city)
// A market zone of a city, as the shop forms pick it.
RECORD_QML_TYPE(Zone, zone)
RECORD_QML_TYPE(Relay, relay)

// The paging record a home section hands to its see-all dialog.
RECORD_QML_TYPE(Pagination, pagination)

// The records' statuses by name, for views: `OrderStatus.Cancelled`.
RECORD_QML_ENUMS(OrderStatus)
RECORD_QML_ENUMS(ReturnStatus)
RECORD_QML_ENUMS(DeliveryStatus)
RECORD_QML_ENUMS(PurchaseStatus)
RECORD_QML_ENUMS(BatchStatus)
RECORD_QML_ENUMS(ExpenseStatus)
RECORD_QML_ENUMS(PaymentStatus)
RECORD_QML_ENUMS(GroupStatus)
RECORD_QML_ENUMS(CustomerStatus)
RECORD_QML_ENUMS(SupplierStatus)
RECORD_QML_ENUMS(ShopStatus)
RECORD_QML_ENUMS(ProductStatus)
RECORD_QML_ENUMS(CollectionStatus)
RECORD_QML_ENUMS(TrackableStatus)
