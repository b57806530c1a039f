#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Zone.h"
#include "models/shop/Day.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Shop;
}
namespace objectstore {
class Store;
}
struct Category;
struct Collection;
struct Photo;
struct Product;
struct ShopType;

// A shop's verification statuses, as stored and sent.
namespace ShopStatus {
Q_NAMESPACE
enum Status : int {
    Suspended = -1,
    Unverified = 0,
    Verification = 1,
    Verified = 2,
};
Q_ENUM_NS(Status)
} // namespace ShopStatus

// A seller's business as the server sends it. The same record is the current
// shop of the business pages, a shop seen by buyers, and one entry of a
// product's selling shops (then sellId, price, costPrice, reduction,
// reductionType, stock and sellingDescription carry that shop's listing).
// Nested records are held by value: lists of records that nest a shop again
// are fine here because the special members are defined in Shop.cpp.
struct Shop
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString youtubeLink MEMBER youtubeLink)
    Q_PROPERTY(QString youtubeChannel MEMBER youtubeChannel)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString facebook MEMBER facebook)
    Q_PROPERTY(QString instagram MEMBER instagram)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 promotionsCount MEMBER promotionsCount)
    Q_PROPERTY(qint64 warehousesCount MEMBER warehousesCount)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(double costPrice MEMBER costPrice)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString timezone MEMBER timezone)
    Q_PROPERTY(QString daily_summary_time MEMBER daily_summary_time)
    Q_PROPERTY(QString week_summary_time MEMBER week_summary_time)
    Q_PROPERTY(QString month_summary_time MEMBER month_summary_time)
    Q_PROPERTY(qint64 week_summary_day MEMBER week_summary_day)
    Q_PROPERTY(qint64 month_summary_day MEMBER month_summary_day)
    Q_PROPERTY(qint64 nb_working_days MEMBER nb_working_days)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(QString sellingDescription MEMBER sellingDescription)
    Q_PROPERTY(qint64 sellId MEMBER sellId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 collectionsCount MEMBER collectionsCount)
    Q_PROPERTY(qint64 followsCount MEMBER followsCount)
    Q_PROPERTY(qint64 followed MEMBER followed)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(bool canContact MEMBER canContact)
    Q_PROPERTY(bool showProfit MEMBER showProfit)
    Q_PROPERTY(bool autoValidate MEMBER autoValidate)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(qint64 productsCount MEMBER productsCount)
    Q_PROPERTY(qint64 orderProductsCount MEMBER orderProductsCount)
    Q_PROPERTY(double stocksSum MEMBER stocksSum)
    Q_PROPERTY(double todayViews MEMBER todayViews)
    Q_PROPERTY(double weekViews MEMBER weekViews)
    Q_PROPERTY(double monthViews MEMBER monthViews)
    Q_PROPERTY(double yearViews MEMBER yearViews)
    Q_PROPERTY(double todaySales MEMBER todaySales)
    Q_PROPERTY(double weekSales MEMBER weekSales)
    Q_PROPERTY(double monthSales MEMBER monthSales)
    Q_PROPERTY(double yearSales MEMBER yearSales)
    Q_PROPERTY(double todayPurchases MEMBER todayPurchases)
    Q_PROPERTY(double weekPurchases MEMBER weekPurchases)
    Q_PROPERTY(double monthPurchases MEMBER monthPurchases)
    Q_PROPERTY(double yearPurchases MEMBER yearPurchases)
    Q_PROPERTY(double todayExpenses MEMBER todayExpenses)
    Q_PROPERTY(double weekExpenses MEMBER weekExpenses)
    Q_PROPERTY(double monthExpenses MEMBER monthExpenses)
    Q_PROPERTY(double yearExpenses MEMBER yearExpenses)
    Q_PROPERTY(double todayBatches MEMBER todayBatches)
    Q_PROPERTY(double weekBatches MEMBER weekBatches)
    Q_PROPERTY(double monthBatches MEMBER monthBatches)
    Q_PROPERTY(double yearBatches MEMBER yearBatches)
    Q_PROPERTY(double todayReturns MEMBER todayReturns)
    Q_PROPERTY(double weekReturns MEMBER weekReturns)
    Q_PROPERTY(double monthReturns MEMBER monthReturns)
    Q_PROPERTY(double yearReturns MEMBER yearReturns)
    Q_PROPERTY(qint64 stockIn MEMBER stockIn)
    Q_PROPERTY(qint64 stockOut MEMBER stockOut)
    Q_PROPERTY(qint64 reviewsCount MEMBER reviewsCount)
    Q_PROPERTY(qint64 pendingShippingsCount MEMBER pendingShippingsCount)
    Q_PROPERTY(qint64 todayDeliveriesCount MEMBER todayDeliveriesCount)
    Q_PROPERTY(qint64 pendingDeliveriesCount MEMBER pendingDeliveriesCount)
    Q_PROPERTY(qint64 upcomingDeliveriesCount MEMBER upcomingDeliveriesCount)
    Q_PROPERTY(qint64 completedDeliveriesCount MEMBER completedDeliveriesCount)
    Q_PROPERTY(qint64 delayedDeliveriesCount MEMBER delayedDeliveriesCount)
    Q_PROPERTY(qint64 cancelledDeliveriesCount MEMBER cancelledDeliveriesCount)
    Q_PROPERTY(qint64 customersCount MEMBER customersCount)
    Q_PROPERTY(qint64 suppliersCount MEMBER suppliersCount)
    Q_PROPERTY(qint64 expensesCount MEMBER expensesCount)
    Q_PROPERTY(qint64 purchasesCount MEMBER purchasesCount)
    Q_PROPERTY(qint64 leadsCount MEMBER leadsCount)
    Q_PROPERTY(qint64 prospectsCount MEMBER prospectsCount)
    Q_PROPERTY(qint64 suspendedCustomersCount MEMBER suspendedCustomersCount)
    Q_PROPERTY(qint64 suspendedSuppliersCount MEMBER suspendedSuppliersCount)
    Q_PROPERTY(qint64 minDelivery MEMBER minDelivery)
    Q_PROPERTY(qint64 maxDelivery MEMBER maxDelivery)

public:
    qint64 id = 0;
    QString currencyCode;
    QString slug;
    QString title;
    QString description;
    QString link;
    QString youtubeLink;
    QString youtubeChannel;
    QString phone;
    QString whatsapp;
    QString facebook;
    QString instagram;
    QString email;
    qint64 phonesCount = 0;
    qint64 whatsappsCount = 0;
    qint64 facebooksCount = 0;
    qint64 instagramsCount = 0;
    qint64 emailsCount = 0;
    qint64 viewsCount = 0;
    qint64 promotionsCount = 0;
    qint64 warehousesCount = 0;
    QString image;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    double price = 0;
    double reduction = 0;
    double costPrice = 0;
    QString reductionType = QStringLiteral("amount");
    QString timezone;
    QString daily_summary_time = QStringLiteral("18:30");
    QString week_summary_time = QStringLiteral("18:30");
    QString month_summary_time = QStringLiteral("18:30");
    qint64 week_summary_day = 7;
    qint64 month_summary_day = 1;
    qint64 nb_working_days = 6;
    qint64 stock = 1;
    QString sellingDescription;
    qint64 sellId = 0;
    QList<Shop> shops;
    std::optional<QList<Category>> categories;
    std::optional<QList<Photo>> photos;
    Nullable<Photo> receiptHeader;
    Nullable<Photo> receiptFooter;
    std::optional<qint64> receiptHeaderId;
    std::optional<qint64> receiptFooterId;
    std::optional<QList<Photo>> documents;
    QList<Product> products;
    QList<Day> days;
    // An entry without an id is a type made on this device, not yet on the server.
    QList<ShopType> types;
    QList<Collection> collections;
    qint64 status = 0;
    qint64 userId = 0;
    qint64 collectionsCount = 0;
    qint64 followsCount = 0;
    // Non-zero when the signed-in user follows the shop.
    qint64 followed = 0;
    bool isNew = false;
    bool canContact = false;
    bool showProfit = false;
    bool autoValidate = false;
    // Counters and statistics always hold a value once built, so they are plain
    // values rather than optionals.
    double rating = 0;
    qint64 productsCount = 0;
    qint64 orderProductsCount = 0;
    double stocksSum = 0;
    double todayViews = 0;
    double weekViews = 0;
    double monthViews = 0;
    double yearViews = 0;
    double todaySales = 0;
    double weekSales = 0;
    double monthSales = 0;
    double yearSales = 0;
    double todayPurchases = 0;
    double weekPurchases = 0;
    double monthPurchases = 0;
    double yearPurchases = 0;
    double todayExpenses = 0;
    double weekExpenses = 0;
    double monthExpenses = 0;
    double yearExpenses = 0;
    double todayBatches = 0;
    double weekBatches = 0;
    double monthBatches = 0;
    double yearBatches = 0;
    double todayReturns = 0;
    double weekReturns = 0;
    double monthReturns = 0;
    double yearReturns = 0;
    qint64 stockIn = 0;
    qint64 stockOut = 0;
    qint64 reviewsCount = 0;
    qint64 pendingShippingsCount = 0;
    qint64 todayDeliveriesCount = 0;
    qint64 pendingDeliveriesCount = 0;
    qint64 upcomingDeliveriesCount = 0;
    qint64 completedDeliveriesCount = 0;
    qint64 delayedDeliveriesCount = 0;
    qint64 cancelledDeliveriesCount = 0;
    qint64 customersCount = 0;
    qint64 suppliersCount = 0;
    qint64 expensesCount = 0;
    qint64 purchasesCount = 0;
    qint64 leadsCount = 0;
    qint64 prospectsCount = 0;
    qint64 suspendedCustomersCount = 0;
    qint64 suspendedSuppliersCount = 0;
    std::optional<qint64> cityId;
    Nullable<City> city;
    std::optional<qint64> countryId;
    Nullable<Country> country;
    std::optional<qint64> quarterId;
    Nullable<Quarter> quarter;
    std::optional<qint64> zoneId;
    Nullable<Zone> zone;
    std::optional<qint64> locationId;
    Nullable<Address> location;
    std::optional<qint64> shopId;
    Nullable<Shop> shop;
    qint64 minDelivery = 1;
    qint64 maxDelivery = 14;
    // Suggestions of the shop-information request ("categories",
    // "descriptions"); read, never written. Null when absent.
    Json options;
    // {"en": ..., "fr": ...}; null when absent.
    Json label;
    Json about;

    RECORD_VALUE_MEMBERS(Shop);

    static Shop fromJson(const JsonIn &in);
    // The full form: cached and nested in other records.
    Json toJson() const;
    // The reduced form: nested where a party is a shop, and posted by the shop save.
    Json toJsonSimple() const;

    // The stored form. The writer puts the shop under its server id (replacing the one stored
    // before) and then its sub-shops and parent shop; the readers give the shop back with its
    // parent, and the full reader with its sub-shops. A stored key that is no whole number fails
    // as a format error of "uid".
    objectbox::Shop toObjectBox(objectstore::Store &store) const;
    static Shop fromObjectBox(objectstore::Store &store, const objectbox::Shop &entity);
    static Shop fromObjectBoxSimple(objectstore::Store &store, const objectbox::Shop &entity);
    // The shop's own values only, without looking up related records.
    static Shop fromObjectBoxValues(const objectbox::Shop &entity);

    Q_INVOKABLE QString getPhotoUrl() const;
    Q_INVOKABLE bool canEdit() const;
    Q_INVOKABLE bool canAddAdmins() const;
    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE double getPriceWithReduction() const;
    Q_INVOKABLE double getReductionPercentage() const;

private:
    objectbox::Shop writeStored(objectstore::Store &store, QSet<QString> &written) const;
    static Shop readStored(
        objectstore::Store &store, const objectbox::Shop &entity, bool withSubShops, QSet<QString> &seen);
};
