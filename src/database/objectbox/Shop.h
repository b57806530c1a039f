#pragma once

// The stored form of a shop.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Shop
{
    std::optional<std::int64_t> id;
    QString uid;
    QString code;
    QString currencyCode;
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
    std::int64_t phonesCount = 0;
    std::int64_t whatsappsCount = 0;
    std::int64_t facebooksCount = 0;
    std::int64_t instagramsCount = 0;
    std::int64_t emailsCount = 0;
    std::int64_t viewsCount = 0;
    QString image;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    double price = 0;
    double reduction = 0;
    double costPrice = 0;
    QString reductionType;
    QString timezone;
    QString daily_summary_time;
    QString week_summary_time;
    QString month_summary_time;
    std::int64_t week_summary_day = 0;
    std::int64_t month_summary_day = 0;
    std::int64_t nb_working_days = 0;
    std::int64_t stock = 0;
    QString sellingDescription;
    std::int64_t status = 0;
    std::int64_t userId = 0;
    std::int64_t sellId = 0;
    std::int64_t collectionsCount = 0;
    bool isNew = false;
    bool canContact = false;
    bool showProfit = false;
    double rating = 0;
    std::int64_t productsCount = 0;
    std::int64_t orderProductsCount = 0;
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
    std::int64_t stockIn = 0;
    std::int64_t stockOut = 0;
    std::int64_t reviewsCount = 0;
    std::int64_t pendingShippingsCount = 0;
    std::int64_t customersCount = 0;
    std::int64_t suppliersCount = 0;
    std::int64_t expensesCount = 0;
    std::int64_t purchasesCount = 0;
    std::int64_t leadsCount = 0;
    std::int64_t prospectsCount = 0;
    std::int64_t suspendedCustomersCount = 0;
    std::int64_t suspendedSuppliersCount = 0;
    std::int64_t minDelivery = 0;
    std::int64_t maxDelivery = 0;
    QStringList timezones;
    QList<qint64> shops;
    QList<qint64> categories;
    QList<qint64> photos;
    std::optional<std::int64_t> receiptHeaderId;
    std::optional<std::int64_t> receiptFooterId;
    QList<qint64> documents;
    QList<qint64> days;
    QList<qint64> types;
    QList<qint64> collections;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> zoneId;
    std::optional<std::int64_t> locationId;
    std::optional<std::int64_t> shopId;
    std::int64_t warehousesCount = 0;
    std::int64_t promotionsCount = 0;
    double todayReturns = 0;
    double weekReturns = 0;
    double monthReturns = 0;
    double yearReturns = 0;
    std::optional<QString> label;
    std::optional<QString> about;
    std::int64_t todayDeliveriesCount = 0;
    std::int64_t pendingDeliveriesCount = 0;
    std::int64_t upcomingDeliveriesCount = 0;
    std::int64_t completedDeliveriesCount = 0;
    std::int64_t delayedDeliveriesCount = 0;
    std::int64_t cancelledDeliveriesCount = 0;
    bool autoValidate = false;
    std::int64_t followed = 0;
    std::int64_t followsCount = 0;
    QString slug;

    bool operator==(const Shop &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Shop>
{
    using C = objectbox::Shop;
    static constexpr std::uint32_t entityId = 31;
    static constexpr std::uint32_t lastPropertyId = 121;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::code>(3, "code"),
        field<&C::currencyCode>(4, "currencyCode"),
        field<&C::title>(5, "title"),
        field<&C::description>(6, "description"),
        field<&C::link>(7, "link"),
        field<&C::youtubeLink>(8, "youtubeLink"),
        field<&C::youtubeChannel>(9, "youtubeChannel"),
        field<&C::phone>(10, "phone"),
        field<&C::whatsapp>(11, "whatsapp"),
        field<&C::facebook>(12, "facebook"),
        field<&C::instagram>(13, "instagram"),
        field<&C::email>(14, "email"),
        field<&C::phonesCount>(15, "phonesCount"),
        field<&C::whatsappsCount>(16, "whatsappsCount"),
        field<&C::facebooksCount>(17, "facebooksCount"),
        field<&C::instagramsCount>(18, "instagramsCount"),
        field<&C::emailsCount>(19, "emailsCount"),
        field<&C::viewsCount>(20, "viewsCount"),
        field<&C::image>(21, "image"),
        field<&C::address>(22, "address"),
        field<&C::latitude>(23, "latitude"),
        field<&C::longitude>(24, "longitude"),
        field<&C::price>(25, "price"),
        field<&C::reduction>(26, "reduction"),
        field<&C::costPrice>(27, "costPrice"),
        field<&C::reductionType>(28, "reductionType"),
        field<&C::timezone>(29, "timezone"),
        field<&C::daily_summary_time>(30, "daily_summary_time"),
        field<&C::week_summary_time>(31, "week_summary_time"),
        field<&C::month_summary_time>(32, "month_summary_time"),
        field<&C::week_summary_day>(33, "week_summary_day"),
        field<&C::month_summary_day>(34, "month_summary_day"),
        field<&C::nb_working_days>(35, "nb_working_days"),
        field<&C::stock>(36, "stock"),
        field<&C::sellingDescription>(37, "sellingDescription"),
        field<&C::status>(40, "status"),
        field<&C::userId>(41, "userId"),
        field<&C::sellId>(42, "sellId"),
        field<&C::collectionsCount>(43, "collectionsCount"),
        field<&C::isNew>(44, "isNew"),
        field<&C::canContact>(45, "canContact"),
        field<&C::showProfit>(46, "showProfit"),
        field<&C::rating>(47, "rating"),
        field<&C::productsCount>(48, "productsCount"),
        field<&C::orderProductsCount>(49, "orderProductsCount"),
        field<&C::stocksSum>(50, "stocksSum"),
        field<&C::todayViews>(51, "todayViews"),
        field<&C::weekViews>(52, "weekViews"),
        field<&C::monthViews>(53, "monthViews"),
        field<&C::yearViews>(54, "yearViews"),
        field<&C::todaySales>(55, "todaySales"),
        field<&C::weekSales>(56, "weekSales"),
        field<&C::monthSales>(57, "monthSales"),
        field<&C::yearSales>(58, "yearSales"),
        field<&C::todayPurchases>(59, "todayPurchases"),
        field<&C::weekPurchases>(60, "weekPurchases"),
        field<&C::monthPurchases>(61, "monthPurchases"),
        field<&C::yearPurchases>(62, "yearPurchases"),
        field<&C::todayExpenses>(63, "todayExpenses"),
        field<&C::weekExpenses>(64, "weekExpenses"),
        field<&C::monthExpenses>(65, "monthExpenses"),
        field<&C::yearExpenses>(66, "yearExpenses"),
        field<&C::todayBatches>(67, "todayBatches"),
        field<&C::weekBatches>(68, "weekBatches"),
        field<&C::monthBatches>(69, "monthBatches"),
        field<&C::yearBatches>(70, "yearBatches"),
        field<&C::stockIn>(71, "stockIn"),
        field<&C::stockOut>(72, "stockOut"),
        field<&C::reviewsCount>(73, "reviewsCount"),
        field<&C::pendingShippingsCount>(74, "pendingShippingsCount"),
        field<&C::customersCount>(75, "customersCount"),
        field<&C::suppliersCount>(76, "suppliersCount"),
        field<&C::expensesCount>(77, "expensesCount"),
        field<&C::purchasesCount>(78, "purchasesCount"),
        field<&C::leadsCount>(79, "leadsCount"),
        field<&C::prospectsCount>(80, "prospectsCount"),
        field<&C::suspendedCustomersCount>(81, "suspendedCustomersCount"),
        field<&C::suspendedSuppliersCount>(82, "suspendedSuppliersCount"),
        field<&C::minDelivery>(83, "minDelivery"),
        field<&C::maxDelivery>(84, "maxDelivery"),
        field<&C::timezones>(85, "timezones"),
        field<&C::shops>(86, "shops"),
        field<&C::categories>(87, "categories"),
        field<&C::photos>(88, "photos"),
        field<&C::receiptHeaderId>(89, "receiptHeaderId"),
        field<&C::receiptFooterId>(90, "receiptFooterId"),
        field<&C::documents>(91, "documents"),
        field<&C::days>(92, "days"),
        field<&C::types>(93, "types"),
        field<&C::collections>(94, "collections"),
        field<&C::cityId>(95, "cityId"),
        field<&C::countryId>(96, "countryId"),
        field<&C::quarterId>(97, "quarterId"),
        field<&C::zoneId>(98, "zoneId"),
        field<&C::locationId>(99, "locationId"),
        field<&C::shopId>(100, "shopId"),
        field<&C::warehousesCount>(101, "warehousesCount"),
        field<&C::promotionsCount>(102, "promotionsCount"),
        field<&C::todayReturns>(103, "todayReturns"),
        field<&C::weekReturns>(104, "weekReturns"),
        field<&C::monthReturns>(105, "monthReturns"),
        field<&C::yearReturns>(106, "yearReturns"),
        field<&C::label>(108, "label"),
        field<&C::about>(109, "about"),
        field<&C::todayDeliveriesCount>(110, "todayDeliveriesCount"),
        field<&C::pendingDeliveriesCount>(111, "pendingDeliveriesCount"),
        field<&C::upcomingDeliveriesCount>(112, "upcomingDeliveriesCount"),
        field<&C::completedDeliveriesCount>(113, "completedDeliveriesCount"),
        field<&C::delayedDeliveriesCount>(114, "delayedDeliveriesCount"),
        field<&C::cancelledDeliveriesCount>(115, "cancelledDeliveriesCount"),
        field<&C::autoValidate>(116, "autoValidate"),
        field<&C::followed>(119, "followed"),
        field<&C::followsCount>(120, "followsCount"),
        field<&C::slug>(121, "slug"),
    };
};

namespace objectbox {

// The shop properties that the store's queries filter by.
struct Shop_
{
    static constexpr auto uid = objectstore::queryProperty<&Shop::uid>();
};

} // namespace objectbox
