/*
 * Describes the stored shop record: the Shop struct for use in code, a field list that maps its
 * members to property ids, a query property for its key, and the model rows that carry the
 * permanent ids and uids. The field list and the rows repeat the same ids and names and have to
 * change together with the struct. Property ids rise in member order but skip 38, 39, 107, 117 and
 * 118, so a member's position cannot be used to work out its id. Nothing here computes or checks a
 * value: counts, sums and period figures are plain stored numbers.
 */
#pragma once

// The stored form of a shop.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

// A passive record without constructor or checks. Members are in the order of their property ids,
// so the struct can be read side by side with the field list and the model rows. Inserting a
// member in the middle also shifts any positional brace initialisation, while its property id
// would still have to be a new one at the end.
struct Shop
{
    // None and 0 differ here, unlike in Service, whose plain `id` uses 0 for "not stored". Code
    // that handles both kinds cannot share one test for an unsaved record.
    std::optional<std::int64_t> id;
    // The text key of the shop. Its model row has the same flags as the keys of Sell and Service,
    // and it is the one member offered for queries in Shop_.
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
    // The initialisers on this and the other plain numbers keep a default-created Shop well
    // defined. Without them the value would be indeterminate, and both copying and comparing the
    // record would read it.
    std::int64_t phonesCount = 0;
    std::int64_t whatsappsCount = 0;
    std::int64_t facebooksCount = 0;
    std::int64_t instagramsCount = 0;
    std::int64_t emailsCount = 0;
    std::int64_t viewsCount = 0;
    QString image;
    QString address;
    // None means no position, while 0.0 is a valid coordinate. Latitude and longitude are separate
    // optionals, so one can be present without the other; test both before using them as a point.
    std::optional<double> latitude;
    std::optional<double> longitude;
    double price = 0;
    double reduction = 0;
    double costPrice = 0;
    QString reductionType;
    QString timezone;
    // Kept as text, not as a time type, so the format is up to the code that writes and reads it;
    // nothing here rejects a malformed or empty value.
    QString daily_summary_time;
    QString week_summary_time;
    QString month_summary_time;
    // A number beside the text times: this member and `month_summary_day` have type code 6, while
    // the three summary times have 9. The starting 0 cannot be told apart from a stored 0.
    std::int64_t week_summary_day = 0;
    std::int64_t month_summary_day = 0;
    std::int64_t nb_working_days = 0;
    std::int64_t stock = 0;
    QString sellingDescription;
    // Has property id 40 although the member before it has 37. Ids 38 and 39 are not in use here
    // and must stay that way, because ids belong to the stored data.
    std::int64_t status = 0;
    std::int64_t userId = 0;
    std::int64_t sellId = 0;
    // Not derived from the `collections` list further down. Code that changes the list has to set
    // this number too if the two are meant to agree, and the same goes for other pairs of a count
    // and a list.
    std::int64_t collectionsCount = 0;
    bool isNew = false;
    bool canContact = false;
    bool showProfit = false;
    double rating = 0;
    std::int64_t productsCount = 0;
    std::int64_t orderProductsCount = 0;
    // A double among integer counts, with type code 8 in its row where `productsCount` has 6.
    // Turning it into an integer would make the member disagree with the stored type.
    double stocksSum = 0;
    // Starts a run of five groups of four doubles, each with a today, week, month and year figure.
    // The four are independent values: adding to `todayViews` leaves `weekViews` as it was, so
    // each has to be written on its own. Being doubles, they are compared exactly by operator==.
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
    // The one list of texts in the record, and the one row with type code 30; the number lists
    // have 27.
    QStringList timezones;
    // Numbers only, with no loaded records behind them. The element type is Qt's qint64, which may
    // be a different C++ type from the std::int64_t of the single ids even though both are 64 bits
    // wide.
    QList<qint64> shops;
    QList<qint64> categories;
    QList<qint64> photos;
    // An optional id, so "no receipt header" needs no reserved number. `sellId` and `userId` are
    // plain integers instead and start at 0, which means the test for a missing value depends on
    // the member.
    std::optional<std::int64_t> receiptHeaderId;
    std::optional<std::int64_t> receiptFooterId;
    QList<qint64> documents;
    QList<qint64> days;
    QList<qint64> types;
    QList<qint64> collections;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> countryId;
    // Optional here but a plain integer in SaleOrder. Copying it to an order needs a choice for
    // none, for instance `value_or(0)`, and copying back cannot tell whether a 0 meant none.
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> zoneId;
    std::optional<std::int64_t> locationId;
    // Distinct from the record's own `id` and `uid`. Unlike the `shopId` rows of SaleOrder and
    // Sell, its row has no index id.
    std::optional<std::int64_t> shopId;
    std::int64_t warehousesCount = 0;
    std::int64_t promotionsCount = 0;
    // The same four-period pattern as the groups from `todayViews` on, but placed later with ids
    // 103 to 106, so a loop or copy over the earlier run of ids 51 to 70 does not cover the
    // returns.
    double todayReturns = 0;
    double weekReturns = 0;
    double monthReturns = 0;
    double yearReturns = 0;
    // Property id 108; the one before it is 106, and 107 stays unused. As an optional text it can
    // be none, empty or filled, and operator== treats none and empty as different. `about` works
    // the same way.
    std::optional<QString> label;
    std::optional<QString> about;
    std::int64_t todayDeliveriesCount = 0;
    std::int64_t pendingDeliveriesCount = 0;
    std::int64_t upcomingDeliveriesCount = 0;
    std::int64_t completedDeliveriesCount = 0;
    std::int64_t delayedDeliveriesCount = 0;
    std::int64_t cancelledDeliveriesCount = 0;
    bool autoValidate = false;
    // An integer, not a bool: its row has type code 6, where `autoValidate` just above has 1. Its
    // property id is 119, since 117 and 118 are skipped.
    std::int64_t followed = 0;
    std::int64_t followsCount = 0;
    // Holds the highest property id, 121, which is also the last property id given in both tables.
    QString slug;

    // Compares the whole record, including `id` and the counters. Two readings of the same shop
    // that differ only in `todayViews` are unequal, so this tells whether anything changed, not
    // whether two records mean the same shop; compare `uid` for that. Lists are equal only with
    // the same elements in the same order.
    bool operator==(const Shop &) const = default;
};

} // namespace objectbox

// Declared before Shop_ so that the specialization is known by the time the query property is
// built from a Shop member. C++ does not allow an explicit specialization after a use that already
// instantiated the general template.
template<> struct objectstore::EntityDescription<objectbox::Shop>
{
    using C = objectbox::Shop;
    // Has to equal the first number of the `entity` row below. Sell has 29 and Service 30, so each
    // kind has its own.
    static constexpr std::uint32_t entityId = 31;
    // The highest id, not the number of properties: 121 ids less the five skipped ones leave 116
    // entries. Counting the members to find the next id would give 117, one of the skipped ids;
    // the next new property takes 122.
    static constexpr std::uint32_t lastPropertyId = 121;
    // Each id is written out instead of being counted, which lets the gaps survive:
    // `sellingDescription` is 37 and `status` is 40. Closing a gap would renumber later properties
    // and point them at other stored values. When adding an entry, give it the same id and name as
    // its model row and the member that belongs to them; neighbours of the same type, such as
    // `stockIn` and `stockOut`, are easy to swap unnoticed.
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
    // The only ready-made query property for shops. A query by another member, say `slug`, would
    // need a further line like this one, built from the member pointer.
    static constexpr auto uid = objectstore::queryProperty<&Shop::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Shop>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 31, 247808820331727068u, "Shop", 121 };
    // Skips the same ids as the field list: 37 is followed by 40, 106 by 108 and 116 by 119. Only
    // the `uid` row has a nonzero index id. The columns reuse small numbers with different
    // meanings: the 30 in row 2 is an index id, the 30 in row 85 is the type code of the text
    // list, and row 30 is `daily_summary_time`. Optional members look like plain ones, as
    // `latitude` and `price` both show 8, 0, 0, 0u, so whether a value may be absent is visible
    // only in the struct.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 6865166177092291969u, "id", 6, 1, 0, 0u },
        { 2, 3305385075977410390u, "uid", 9, 34848, 30, 17251500324023678224u },
        { 3, 2579511156199280809u, "code", 9, 0, 0, 0u },
        { 4, 7989201771089244894u, "currencyCode", 9, 0, 0, 0u },
        { 5, 17302049997239944554u, "title", 9, 0, 0, 0u },
        { 6, 16549294920815521766u, "description", 9, 0, 0, 0u },
        { 7, 5174133756677082780u, "link", 9, 0, 0, 0u },
        { 8, 125907651970936625u, "youtubeLink", 9, 0, 0, 0u },
        { 9, 17111828150415343836u, "youtubeChannel", 9, 0, 0, 0u },
        { 10, 17968295019008126504u, "phone", 9, 0, 0, 0u },
        { 11, 12695469475866426098u, "whatsapp", 9, 0, 0, 0u },
        { 12, 12974643079807910624u, "facebook", 9, 0, 0, 0u },
        { 13, 3418783491465787832u, "instagram", 9, 0, 0, 0u },
        { 14, 16364846710795015460u, "email", 9, 0, 0, 0u },
        { 15, 8803804530406261400u, "phonesCount", 6, 0, 0, 0u },
        { 16, 18415045356122422898u, "whatsappsCount", 6, 0, 0, 0u },
        { 17, 461840297446380720u, "facebooksCount", 6, 0, 0, 0u },
        { 18, 7431229157988816136u, "instagramsCount", 6, 0, 0, 0u },
        { 19, 12047136343223235492u, "emailsCount", 6, 0, 0, 0u },
        { 20, 1702059685524935737u, "viewsCount", 6, 0, 0, 0u },
        { 21, 12316372690333646665u, "image", 9, 0, 0, 0u },
        { 22, 12293639398900803036u, "address", 9, 0, 0, 0u },
        { 23, 3108132609547958412u, "latitude", 8, 0, 0, 0u },
        { 24, 12454689019353246041u, "longitude", 8, 0, 0, 0u },
        { 25, 2287747685093592985u, "price", 8, 0, 0, 0u },
        { 26, 13755484663024099333u, "reduction", 8, 0, 0, 0u },
        { 27, 47019110688926550u, "costPrice", 8, 0, 0, 0u },
        { 28, 8558805897362368813u, "reductionType", 9, 0, 0, 0u },
        { 29, 982167788959353855u, "timezone", 9, 0, 0, 0u },
        { 30, 6080914981096440814u, "daily_summary_time", 9, 0, 0, 0u },
        { 31, 11553480188617103085u, "week_summary_time", 9, 0, 0, 0u },
        { 32, 3918196073549981963u, "month_summary_time", 9, 0, 0, 0u },
        { 33, 14831233368032311974u, "week_summary_day", 6, 0, 0, 0u },
        { 34, 14505583632511937208u, "month_summary_day", 6, 0, 0, 0u },
        { 35, 5905201410667924270u, "nb_working_days", 6, 0, 0, 0u },
        { 36, 2827960028368838994u, "stock", 6, 0, 0, 0u },
        { 37, 16754162018447853682u, "sellingDescription", 9, 0, 0, 0u },
        { 40, 18353470796333769846u, "status", 6, 0, 0, 0u },
        { 41, 8113526796387714978u, "userId", 6, 0, 0, 0u },
        { 42, 18065582346738859981u, "sellId", 6, 0, 0, 0u },
        { 43, 5832281492091308480u, "collectionsCount", 6, 0, 0, 0u },
        { 44, 3199071427943198498u, "isNew", 1, 0, 0, 0u },
        { 45, 17471165849818639678u, "canContact", 1, 0, 0, 0u },
        { 46, 3095480229661668391u, "showProfit", 1, 0, 0, 0u },
        { 47, 141463726354955657u, "rating", 8, 0, 0, 0u },
        { 48, 3175044039576598783u, "productsCount", 6, 0, 0, 0u },
        { 49, 12114182681377102551u, "orderProductsCount", 6, 0, 0, 0u },
        { 50, 17148828164855303686u, "stocksSum", 8, 0, 0, 0u },
        { 51, 14150329189388062249u, "todayViews", 8, 0, 0, 0u },
        { 52, 5638549617745319494u, "weekViews", 8, 0, 0, 0u },
        { 53, 6552086410912335960u, "monthViews", 8, 0, 0, 0u },
        { 54, 9346181442801267673u, "yearViews", 8, 0, 0, 0u },
        { 55, 7425861450069419311u, "todaySales", 8, 0, 0, 0u },
        { 56, 6066483117221667448u, "weekSales", 8, 0, 0, 0u },
        { 57, 4697627869941730790u, "monthSales", 8, 0, 0, 0u },
        { 58, 12088774977265543615u, "yearSales", 8, 0, 0, 0u },
        { 59, 14688300775315806491u, "todayPurchases", 8, 0, 0, 0u },
        { 60, 4712248332790172600u, "weekPurchases", 8, 0, 0, 0u },
        { 61, 1762893512580878398u, "monthPurchases", 8, 0, 0, 0u },
        { 62, 18111072256680199371u, "yearPurchases", 8, 0, 0, 0u },
        { 63, 12699550926421330388u, "todayExpenses", 8, 0, 0, 0u },
        { 64, 2965214689194324869u, "weekExpenses", 8, 0, 0, 0u },
        { 65, 9760892000489756331u, "monthExpenses", 8, 0, 0, 0u },
        { 66, 13073591320098510468u, "yearExpenses", 8, 0, 0, 0u },
        { 67, 5201182084225879683u, "todayBatches", 8, 0, 0, 0u },
        { 68, 1671004994359104636u, "weekBatches", 8, 0, 0, 0u },
        { 69, 7550491220420296214u, "monthBatches", 8, 0, 0, 0u },
        { 70, 4796840474406385491u, "yearBatches", 8, 0, 0, 0u },
        { 71, 9622318405962904317u, "stockIn", 6, 0, 0, 0u },
        { 72, 1852293267757137126u, "stockOut", 6, 0, 0, 0u },
        { 73, 2386543327876498432u, "reviewsCount", 6, 0, 0, 0u },
        { 74, 16734013965208117157u, "pendingShippingsCount", 6, 0, 0, 0u },
        { 75, 12675689976467957596u, "customersCount", 6, 0, 0, 0u },
        { 76, 15476488224736275668u, "suppliersCount", 6, 0, 0, 0u },
        { 77, 8057959029069254040u, "expensesCount", 6, 0, 0, 0u },
        { 78, 12465989660460179027u, "purchasesCount", 6, 0, 0, 0u },
        { 79, 10622814521759382906u, "leadsCount", 6, 0, 0, 0u },
        { 80, 16286256719812345932u, "prospectsCount", 6, 0, 0, 0u },
        { 81, 828746467006464321u, "suspendedCustomersCount", 6, 0, 0, 0u },
        { 82, 1501221672707936257u, "suspendedSuppliersCount", 6, 0, 0, 0u },
        { 83, 638294107156774312u, "minDelivery", 6, 0, 0, 0u },
        { 84, 831818616469770114u, "maxDelivery", 6, 0, 0, 0u },
        { 85, 16860225909181505252u, "timezones", 30, 0, 0, 0u },
        { 86, 7192228825507653769u, "shops", 27, 0, 0, 0u },
        { 87, 9472995492114758704u, "categories", 27, 0, 0, 0u },
        { 88, 6027650354560250249u, "photos", 27, 0, 0, 0u },
        { 89, 6900040525333891616u, "receiptHeaderId", 6, 0, 0, 0u },
        { 90, 7773299479206337166u, "receiptFooterId", 6, 0, 0, 0u },
        { 91, 10263944512617327818u, "documents", 27, 0, 0, 0u },
        { 92, 89376549103884015u, "days", 27, 0, 0, 0u },
        { 93, 10139460183630866421u, "types", 27, 0, 0, 0u },
        { 94, 18261996372287025017u, "collections", 27, 0, 0, 0u },
        { 95, 5050581996641502110u, "cityId", 6, 0, 0, 0u },
        { 96, 6092820908080206691u, "countryId", 6, 0, 0, 0u },
        { 97, 2325646772567105181u, "quarterId", 6, 0, 0, 0u },
        { 98, 17255184535472331799u, "zoneId", 6, 0, 0, 0u },
        { 99, 12554362228342677062u, "locationId", 6, 0, 0, 0u },
        { 100, 5765838614231484925u, "shopId", 6, 0, 0, 0u },
        { 101, 2105588040373483739u, "warehousesCount", 6, 0, 0, 0u },
        { 102, 5789958564685694913u, "promotionsCount", 6, 0, 0, 0u },
        { 103, 9293508383931671516u, "todayReturns", 8, 0, 0, 0u },
        { 104, 4636881521525486319u, "weekReturns", 8, 0, 0, 0u },
        { 105, 11389746588681803997u, "monthReturns", 8, 0, 0, 0u },
        { 106, 9105964686414828236u, "yearReturns", 8, 0, 0, 0u },
        { 108, 13622830583624171834u, "label", 9, 0, 0, 0u },
        { 109, 1454018693472988865u, "about", 9, 0, 0, 0u },
        { 110, 1450843617623653864u, "todayDeliveriesCount", 6, 0, 0, 0u },
        { 111, 4442746111197707014u, "pendingDeliveriesCount", 6, 0, 0, 0u },
        { 112, 4060941974355680453u, "upcomingDeliveriesCount", 6, 0, 0, 0u },
        { 113, 3704386718165931664u, "completedDeliveriesCount", 6, 0, 0, 0u },
        { 114, 12079282368524224569u, "delayedDeliveriesCount", 6, 0, 0, 0u },
        { 115, 2446631021269821910u, "cancelledDeliveriesCount", 6, 0, 0, 0u },
        { 116, 11949944306819295765u, "autoValidate", 1, 0, 0, 0u },
        { 119, 13990651437225979136u, "followed", 6, 0, 0, 0u },
        { 120, 11884568868411524749u, "followsCount", 6, 0, 0, 0u },
        { 121, 14324535608322399631u, "slug", 9, 0, 0, 0u },
    };
    // clang-format on
};
