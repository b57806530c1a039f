#pragma once

#include "core/QmlValueType.h"
#include "models/Account.h"
#include "models/Address.h"
#include "models/Administrator.h"
#include "models/AgeRange.h"
#include "models/Attribute.h"
#include "models/AttributeValue.h"
#include "models/Campaign.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Division.h"
#include "models/Feature.h"
#include "models/FeatureValue.h"
#include "models/Follow.h"
#include "models/Friend.h"
#include "models/Guest.h"
#include "models/Interest.h"
#include "models/Label.h"
#include "models/Language.h"
#include "models/Medium.h"
#include "models/Occasion.h"
#include "models/Option.h"
#include "models/Pagination.h"
#include "models/PaymentMethod.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/PromotionProduct.h"
#include "models/Role.h"
#include "models/Search.h"
#include "models/Sell.h"
#include "models/Service.h"
#include "models/Setting.h"
#include "models/Shop.h"
#include "models/ShopType.h"
#include "models/Slide.h"
#include "models/Source.h"
#include "models/Tag.h"
#include "models/User.h"
#include "models/Variant.h"
#include "models/Will.h"
#include "models/Wish.h"
// The procurement, sales, stock and feed records the business and feed pages show.
#include "models/Ad.h"
#include "models/Batch.h"
#include "models/BatchProduct.h"
#include "models/Customer.h"
#include "models/Day.h"
#include "models/Delivery.h"
#include "models/DeliveryProduct.h"
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Feed.h"
#include "models/Gift.h"
#include "models/Group.h"
#include "models/History.h"
#include "models/IncomeStatement.h"
#include "models/Notification.h"
#include "models/Order.h"
#include "models/OrderProduct.h"
#include "models/Payment.h"
#include "models/Purchase.h"
#include "models/PurchaseProduct.h"
#include "models/Receiver.h"
#include "models/Return.h"
#include "models/ReturnProduct.h"
#include "models/Stock.h"
#include "models/Supplier.h"
#include "models/Trackable.h"
#include "models/Warehouse.h"
// The basket's and checkout's records.
#include "models/Cart.h"
#include "models/CartProduct.h"
#include "models/City.h"
#include "models/Code.h"
#include "models/Discount.h"
#include "models/Relay.h"
#include "models/Zone.h"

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
