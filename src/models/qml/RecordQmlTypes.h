#pragma once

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
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Feed.h"
#include "models/Gift.h"
#include "models/Group.h"
#include "models/Notification.h"
#include "models/Order.h"
#include "models/OrderProduct.h"
#include "models/Payment.h"
#include "models/Purchase.h"
#include "models/PurchaseProduct.h"
#include "models/Return.h"
#include "models/Stock.h"
#include "models/Supplier.h"
#include "models/Trackable.h"

#include <QQmlEngine>

// The records the views read, as QML value types: a view declares
// `required property account record` and reads `record.typeId` or calls
// `record.getTitle()`, checked by the linter. Views never make one: records
// come from the controllers, and edits go back through their setters. Every
// record with fields for views is here; the access token is not, on purpose.

struct AccountQml
{
    Q_GADGET
    QML_FOREIGN(Account)
    QML_NAMED_ELEMENT(account)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct AdministratorQml
{
    Q_GADGET
    QML_FOREIGN(Administrator)
    QML_NAMED_ELEMENT(administrator)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct AgeRangeQml
{
    Q_GADGET
    QML_FOREIGN(AgeRange)
    QML_NAMED_ELEMENT(ageRange)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct AttributeQml
{
    Q_GADGET
    QML_FOREIGN(Attribute)
    QML_NAMED_ELEMENT(attribute)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct AttributeValueQml
{
    Q_GADGET
    QML_FOREIGN(AttributeValue)
    QML_NAMED_ELEMENT(attributeValue)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct CampaignQml
{
    Q_GADGET
    QML_FOREIGN(Campaign)
    QML_NAMED_ELEMENT(campaign)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct CategoryQml
{
    Q_GADGET
    QML_FOREIGN(Category)
    QML_NAMED_ELEMENT(category)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct CollectionQml
{
    Q_GADGET
    QML_FOREIGN(Collection)
    QML_NAMED_ELEMENT(collection)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct DivisionQml
{
    Q_GADGET
    QML_FOREIGN(Division)
    QML_NAMED_ELEMENT(division)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct FeatureQml
{
    Q_GADGET
    QML_FOREIGN(Feature)
    QML_NAMED_ELEMENT(feature)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct FeatureValueQml
{
    Q_GADGET
    QML_FOREIGN(FeatureValue)
    QML_NAMED_ELEMENT(featureValue)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct FollowQml
{
    Q_GADGET
    QML_FOREIGN(Follow)
    QML_NAMED_ELEMENT(follow)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct FriendQml
{
    Q_GADGET
    QML_FOREIGN(Friend)
    QML_NAMED_ELEMENT(friend)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct GuestQml
{
    Q_GADGET
    QML_FOREIGN(Guest)
    QML_NAMED_ELEMENT(guest)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct InterestQml
{
    Q_GADGET
    QML_FOREIGN(Interest)
    QML_NAMED_ELEMENT(interest)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct LabelQml
{
    Q_GADGET
    QML_FOREIGN(Label)
    QML_NAMED_ELEMENT(label)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct LanguageQml
{
    Q_GADGET
    QML_FOREIGN(Language)
    QML_NAMED_ELEMENT(language)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct MediumQml
{
    Q_GADGET
    QML_FOREIGN(Medium)
    QML_NAMED_ELEMENT(medium)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct OccasionQml
{
    Q_GADGET
    QML_FOREIGN(Occasion)
    QML_NAMED_ELEMENT(occasion)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct OptionQml
{
    Q_GADGET
    QML_FOREIGN(Option)
    QML_NAMED_ELEMENT(option)
    QML_UNCREATABLE("Records come from the controllers.")
};

// A picture, video or document of a record, as the media views show it.
struct PhotoQml
{
    Q_GADGET
    QML_FOREIGN(Photo)
    QML_NAMED_ELEMENT(photo)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ProductQml
{
    Q_GADGET
    QML_FOREIGN(Product)
    QML_NAMED_ELEMENT(product)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct PromotionQml
{
    Q_GADGET
    QML_FOREIGN(Promotion)
    QML_NAMED_ELEMENT(promotion)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct PromotionProductQml
{
    Q_GADGET
    QML_FOREIGN(PromotionProduct)
    QML_NAMED_ELEMENT(promotionProduct)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct RoleQml
{
    Q_GADGET
    QML_FOREIGN(Role)
    QML_NAMED_ELEMENT(role)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SearchQml
{
    Q_GADGET
    QML_FOREIGN(Search)
    QML_NAMED_ELEMENT(search)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SellQml
{
    Q_GADGET
    QML_FOREIGN(Sell)
    QML_NAMED_ELEMENT(sell)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ServiceQml
{
    Q_GADGET
    QML_FOREIGN(Service)
    QML_NAMED_ELEMENT(service)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SettingQml
{
    Q_GADGET
    QML_FOREIGN(Setting)
    QML_NAMED_ELEMENT(setting)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ShopQml
{
    Q_GADGET
    QML_FOREIGN(Shop)
    QML_NAMED_ELEMENT(shop)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ShopTypeQml
{
    Q_GADGET
    QML_FOREIGN(ShopType)
    QML_NAMED_ELEMENT(shopType)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SlideQml
{
    Q_GADGET
    QML_FOREIGN(Slide)
    QML_NAMED_ELEMENT(slide)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SourceQml
{
    Q_GADGET
    QML_FOREIGN(Source)
    QML_NAMED_ELEMENT(source)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct TagQml
{
    Q_GADGET
    QML_FOREIGN(Tag)
    QML_NAMED_ELEMENT(tag)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct CountryQml
{
    Q_GADGET
    QML_FOREIGN(Country)
    QML_NAMED_ELEMENT(country)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct UserQml
{
    Q_GADGET
    QML_FOREIGN(User)
    QML_NAMED_ELEMENT(user)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct VariantQml
{
    Q_GADGET
    QML_FOREIGN(Variant)
    QML_NAMED_ELEMENT(variant)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct WillQml
{
    Q_GADGET
    QML_FOREIGN(Will)
    QML_NAMED_ELEMENT(will)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct WishQml
{
    Q_GADGET
    QML_FOREIGN(Wish)
    QML_NAMED_ELEMENT(wish)
    QML_UNCREATABLE("Records come from the controllers.")
};


// A way of paying that the service offers; the setting controller lists them.
struct PaymentMethodQml
{
    Q_GADGET
    QML_FOREIGN(PaymentMethod)
    QML_NAMED_ELEMENT(paymentMethod)
    QML_UNCREATABLE("Records come from the controllers.")
};

// The procurement, sales, stock and feed records.
struct AdQml
{
    Q_GADGET
    QML_FOREIGN(Ad)
    QML_NAMED_ELEMENT(ad)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct BatchQml
{
    Q_GADGET
    QML_FOREIGN(Batch)
    QML_NAMED_ELEMENT(batch)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct BatchProductQml
{
    Q_GADGET
    QML_FOREIGN(BatchProduct)
    QML_NAMED_ELEMENT(batchProduct)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct CustomerQml
{
    Q_GADGET
    QML_FOREIGN(Customer)
    QML_NAMED_ELEMENT(customer)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct DayQml
{
    Q_GADGET
    QML_FOREIGN(Day)
    QML_NAMED_ELEMENT(day)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct DeliveryQml
{
    Q_GADGET
    QML_FOREIGN(Delivery)
    QML_NAMED_ELEMENT(delivery)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ExpenseQml
{
    Q_GADGET
    QML_FOREIGN(Expense)
    QML_NAMED_ELEMENT(expense)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct ExpenseCategoryQml
{
    Q_GADGET
    QML_FOREIGN(ExpenseCategory)
    QML_NAMED_ELEMENT(expenseCategory)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct FeedQml
{
    Q_GADGET
    QML_FOREIGN(Feed)
    QML_NAMED_ELEMENT(feed)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct GiftQml
{
    Q_GADGET
    QML_FOREIGN(Gift)
    QML_NAMED_ELEMENT(gift)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct GiftIdeaQml
{
    Q_GADGET
    QML_FOREIGN(GiftIdea)
    QML_NAMED_ELEMENT(giftIdea)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct NotificationQml
{
    Q_GADGET
    QML_FOREIGN(Notification)
    QML_NAMED_ELEMENT(notification)
    QML_UNCREATABLE("Records come from the controllers.")
};

// The place a location field reports.
struct AddressQml
{
    Q_GADGET
    QML_FOREIGN(Address)
    QML_NAMED_ELEMENT(address)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct OrderQml
{
    Q_GADGET
    QML_FOREIGN(Order)
    QML_NAMED_ELEMENT(order)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct OrderProductQml
{
    Q_GADGET
    QML_FOREIGN(OrderProduct)
    QML_NAMED_ELEMENT(orderProduct)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct PaymentQml
{
    Q_GADGET
    QML_FOREIGN(Payment)
    QML_NAMED_ELEMENT(payment)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct PurchaseQml
{
    Q_GADGET
    QML_FOREIGN(Purchase)
    QML_NAMED_ELEMENT(purchase)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct PurchaseProductQml
{
    Q_GADGET
    QML_FOREIGN(PurchaseProduct)
    QML_NAMED_ELEMENT(purchaseProduct)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct StockQml
{
    Q_GADGET
    QML_FOREIGN(Stock)
    QML_NAMED_ELEMENT(stock)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct SupplierQml
{
    Q_GADGET
    QML_FOREIGN(Supplier)
    QML_NAMED_ELEMENT(supplier)
    QML_UNCREATABLE("Records come from the controllers.")
};

struct TrackableQml
{
    Q_GADGET
    QML_FOREIGN(Trackable)
    QML_NAMED_ELEMENT(trackable)
    QML_UNCREATABLE("Records come from the controllers.")
};

// The paging record a home section hands to its see-all dialog.
struct PaginationQml
{
    Q_GADGET
    QML_FOREIGN(Pagination)
    QML_NAMED_ELEMENT(pagination)
    QML_UNCREATABLE("Records come from the controllers.")
};

// The records' statuses by name, for views: `OrderStatus.Cancelled`.
namespace OrderStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(OrderStatus)
QML_NAMED_ELEMENT(OrderStatus)
} // namespace OrderStatusQml

namespace ReturnStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ReturnStatus)
QML_NAMED_ELEMENT(ReturnStatus)
} // namespace ReturnStatusQml

namespace DeliveryStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(DeliveryStatus)
QML_NAMED_ELEMENT(DeliveryStatus)
} // namespace DeliveryStatusQml

namespace PurchaseStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PurchaseStatus)
QML_NAMED_ELEMENT(PurchaseStatus)
} // namespace PurchaseStatusQml

namespace BatchStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(BatchStatus)
QML_NAMED_ELEMENT(BatchStatus)
} // namespace BatchStatusQml

namespace ExpenseStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ExpenseStatus)
QML_NAMED_ELEMENT(ExpenseStatus)
} // namespace ExpenseStatusQml

namespace PaymentStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PaymentStatus)
QML_NAMED_ELEMENT(PaymentStatus)
} // namespace PaymentStatusQml

namespace GroupStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(GroupStatus)
QML_NAMED_ELEMENT(GroupStatus)
} // namespace GroupStatusQml

namespace CustomerStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CustomerStatus)
QML_NAMED_ELEMENT(CustomerStatus)
} // namespace CustomerStatusQml

namespace SupplierStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SupplierStatus)
QML_NAMED_ELEMENT(SupplierStatus)
} // namespace SupplierStatusQml

namespace ShopStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ShopStatus)
QML_NAMED_ELEMENT(ShopStatus)
} // namespace ShopStatusQml

namespace ProductStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ProductStatus)
QML_NAMED_ELEMENT(ProductStatus)
} // namespace ProductStatusQml

namespace CollectionStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CollectionStatus)
QML_NAMED_ELEMENT(CollectionStatus)
} // namespace CollectionStatusQml

namespace TrackableStatusQml {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TrackableStatus)
QML_NAMED_ELEMENT(TrackableStatus)
} // namespace TrackableStatusQml
