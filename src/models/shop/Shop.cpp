/*
 * Moves a shop between three shapes: the JSON of the server and the cache, the in-memory value,
 * and the stored row with its related records. One table, shopFields, drives the plain fields in
 * all directions; its flags say which JSON form an entry belongs to, and its store mappings name
 * the matching column. What the table cannot map, such as id lists and language maps, is handled
 * by hand in writeStored and fromObjectBoxValues, which must stay mirror images. Writing and
 * reading shops both recurse into related shops and carry a set of uids to end cycles. The
 * remaining getters derive permissions, texts and prices from the loaded fields.
 */
#include "models/shop/Shop.h"

#include "core/Numbers.h"
#include "core/json/JsonError.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/ShopType.h"
#include "database/objectbox/StaffStore.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Zone.h"
#include "models/shop/ShopType.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/Reduction.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Shop);

namespace {

// The photo, document and category lists: a missing key reads as an empty
// list, while the text "null" (what the full form writes for an absent list)
// reads back as absent, so a cached shop keeps the difference.
template<class T> struct NullableList
{
    // Presence is tested before the value is looked at, so only a key that is there can come back
    // as nullopt. Code that uses such a list must therefore test the optional before it tests for
    // emptiness, as getPhotoUrl does.
    std::optional<QList<T>> operator()(const JsonIn &in, Key key) const
    {
        if (!in.has(key))
            return QList<T>();
        return in.listOrNone<T>(key);
    }
};

// Only a "types" text that does not decode or read is absorbed: the reduced
// form writes an id list there, which must not fail the shop.
struct TypesRule
{
    QList<ShopType> operator()(const JsonIn &in, Key key) const
    {
        // The kind of the value picks the rule. A text holding the ids 3 and 5, as SavedTypeIds
        // writes it, cannot be read as whole types, so it is logged and gives an empty list; a
        // real array takes the stricter default, where a bad item is not absorbed.
        return in.member(key).isString() ? in.list<ShopType>(key, ListRule::LogFailureAsEmpty)
                                         : in.list<ShopType>(key);
    }
};

// The reduced form sends saved types as their ids, new ones as whole maps.
struct SavedTypeIds
{
    // The ids go out as one text that contains a JSON array, not as an array value. Types with the
    // ids 3, none and 5 give an array of 3 and 5; with no saved type the text holds an empty
    // array.
    static void write(JsonOut &out, Key key, const QList<ShopType> &types)
    {
        Json ids = Json::array();
        for (const ShopType &type : types) {
            // This asks whether there is an id at all, not whether it is non-zero, so a type with
            // id 0 counts as saved.
            if (type.id)
                ids.append(Json(*type.id));
        }
        out.text(key, ids.dumpText());
    }
};
struct UnsavedTypes
{
    // Takes exactly the types that SavedTypeIds passes over, so a type goes out under one of the
    // two keys and not under both. The two tests are opposites and have to change together.
    static void write(JsonOut &out, Key key, const QList<ShopType> &types)
    {
        QList<ShopType> unsaved;
        for (const ShopType &type : types) {
            if (!type.id)
                unsaved.append(type);
        }
        out.listText(key, unsaved);
    }
};

using ShopEntity = objectbox::Shop;
// The full form's key order, with the reduced form's keys that go elsewhere declared again for it.
constexpr auto shopFields = FieldList {
    field<&Shop::id>(u"id", rd::WholeRequired {}, Read | Full | Reduced),
    field<&Shop::currencyCode>(u"currency_code", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::currencyCode>(),
    field<&Shop::slug>(u"slug", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::slug>(),
    field<&Shop::title>(u"title", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::title>(),
    field<&Shop::description>(u"description", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::description>(),
    field<&Shop::link>(u"link", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::link>(),
    field<&Shop::youtubeLink>(u"youtube_link", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::youtubeLink>(),
    field<&Shop::youtubeChannel>(u"youtube_channel", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::youtubeChannel>(),
    field<&Shop::phone>(u"phone", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::phone>(),
    field<&Shop::whatsapp>(u"whatsapp", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::whatsapp>(),
    field<&Shop::facebook>(u"facebook", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::facebook>(),
    field<&Shop::instagram>(u"instagram", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::instagram>(),
    field<&Shop::image>(u"image", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::image>(),
    field<&Shop::email>(u"email", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::email>(),
    field<&Shop::photos>(u"photos", NullableList<Photo> {}, Read | Full),
    field<&Shop::documents>(u"documents", NullableList<Photo> {}, Read | Full),
    field<&Shop::categories>(u"categories", NullableList<Category> {}, Read | Full),
    field<&Shop::products>(u"products", rd::List<Product> {}, Read | Full),
    field<&Shop::collections>(u"collections", rd::List<Collection> {}, Read | Full),
    field<&Shop::types>(u"types", TypesRule {}, Read | Full),
    field<&Shop::receiptFooterId>(u"receipt_footer_id", rd::WholeOpt {}, Reduced),
    field<&Shop::receiptHeaderId>(u"receipt_header_id", rd::WholeOpt {}, Reduced),
    field<&Shop::types>(u"types", TypesRule {}, Reduced).writes(SavedTypeIds {}),
    field<&Shop::types>(u"unsaved_types", TypesRule {}, Reduced).writes(UnsavedTypes {}),
    field<&Shop::days>(u"days", rd::List<Day> {}, Read | Full | Reduced),
    field<&Shop::shops>(u"shops", rd::List<Shop> {}, Read | Full),
    field<&Shop::status>(u"status", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::status>(),
    field<&Shop::userId>(u"user_id", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::userId>(),
    field<&Shop::stock>(u"stock", rd::Whole { 1 }, Read | Full | Reduced).store<&ShopEntity::stock>(),
    field<&Shop::stockIn>(u"stock_in", rd::Whole {}, Read | Full).store<&ShopEntity::stockIn>(),
    field<&Shop::stockOut>(u"stock_out", rd::Whole {}, Read | Full).store<&ShopEntity::stockOut>(),
    field<&Shop::minDelivery>(u"min_delivery", rd::WholeParsed { 1 }, Read | Full | Reduced)
        .store<&ShopEntity::minDelivery>(),
    field<&Shop::maxDelivery>(u"max_delivery", rd::WholeParsed { 14 }, Read | Full | Reduced)
        .store<&ShopEntity::maxDelivery>(),
    field<&Shop::followed>(u"followed", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::followed>(),
    field<&Shop::followsCount>(u"follows_count", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::followsCount>(),
    field<&Shop::collectionsCount>(u"collections_count", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::collectionsCount>(),
    field<&Shop::productsCount>(u"products_count", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::productsCount>(),
    field<&Shop::orderProductsCount>(u"order_products_count", rd::WholeParsed {}, Read | Full | Reduced)
        .store<&ShopEntity::orderProductsCount>(),
    field<&Shop::todayViews>(u"today_views", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todayViews>(),
    field<&Shop::weekViews>(u"week_views", rd::DecimalStat {}, Read | Full).store<&ShopEntity::weekViews>(),
    field<&Shop::monthViews>(u"month_views", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthViews>(),
    field<&Shop::yearViews>(u"year_views", rd::DecimalStat {}, Read | Full).store<&ShopEntity::yearViews>(),
    field<&Shop::todaySales>(u"today_sales", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todaySales>(),
    field<&Shop::weekSales>(u"week_sales", rd::DecimalStat {}, Read | Full).store<&ShopEntity::weekSales>(),
    field<&Shop::monthSales>(u"month_sales", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthSales>(),
    field<&Shop::yearSales>(u"year_sales", rd::DecimalStat {}, Read | Full).store<&ShopEntity::yearSales>(),
    field<&Shop::todayPurchases>(u"today_purchases", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todayPurchases>(),
    field<&Shop::weekPurchases>(u"week_purchases", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::weekPurchases>(),
    field<&Shop::monthPurchases>(u"month_purchases", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthPurchases>(),
    field<&Shop::yearPurchases>(u"year_purchases", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::yearPurchases>(),
    field<&Shop::todayExpenses>(u"today_expenses", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todayExpenses>(),
    field<&Shop::weekExpenses>(u"week_expenses", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::weekExpenses>(),
    field<&Shop::monthExpenses>(u"month_expenses", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthExpenses>(),
    field<&Shop::yearExpenses>(u"year_expenses", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::yearExpenses>(),
    field<&Shop::todayBatches>(u"today_batches", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todayBatches>(),
    field<&Shop::weekBatches>(u"week_batches", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::weekBatches>(),
    field<&Shop::monthBatches>(u"month_batches", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthBatches>(),
    field<&Shop::yearBatches>(u"year_batches", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::yearBatches>(),
    field<&Shop::todayReturns>(u"today_returns", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::todayReturns>(),
    field<&Shop::weekReturns>(u"week_returns", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::weekReturns>(),
    field<&Shop::monthReturns>(u"month_returns", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::monthReturns>(),
    field<&Shop::yearReturns>(u"year_returns", rd::DecimalStat {}, Read | Full)
        .store<&ShopEntity::yearReturns>(),
    field<&Shop::isNew>(u"is_new", rd::BoolOrFalse {}, Read | Full | Reduced).store<&ShopEntity::isNew>(),
    field<&Shop::canContact>(u"can_contact", rd::BoolOrFalse {}, Read | Full)
        .store<&ShopEntity::canContact>(),
    field<&Shop::autoValidate>(u"auto_validate", rd::FlagNot0 {}, Read | Full)
        .store<&ShopEntity::autoValidate>(),
    field<&Shop::showProfit>(u"show_profit", rd::FlagNot0 {}, Read | Full).store<&ShopEntity::showProfit>(),
    field<&Shop::address>(u"address", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::address>(),
    field<&Shop::longitude>(u"longitude", rd::CoordOpt {}, Read | Full | Reduced)
        .writes(wr::DecimalOrNullText {})
        .store<&ShopEntity::longitude>(),
    field<&Shop::latitude>(u"latitude", rd::CoordOpt {}, Read | Full | Reduced)
        .writes(wr::DecimalOrNullText {})
        .store<&ShopEntity::latitude>(),
    // A number in the full form, a text in the reduced one.
    field<&Shop::rating>(u"rating", rd::Decimal {}, Read | Full)
        .writes(wr::Number {})
        .store<&ShopEntity::rating>(),
    field<&Shop::rating>(u"rating", rd::Decimal {}, Reduced),
    field<&Shop::reviewsCount>(u"reviews_count", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::reviewsCount>(),
    field<&Shop::showProfit>(u"show_profit", rd::FlagNot0 {}, Reduced),
    field<&Shop::autoValidate>(u"auto_validate", rd::FlagNot0 {}, Reduced),
    field<&Shop::receiptHeader>(u"receipt_header", rd::Nested<Photo> {}, Read | Full),
    field<&Shop::receiptFooter>(u"receipt_footer", rd::Nested<Photo> {}, Read | Full),
    field<&Shop::receiptFooterId>(u"receipt_footer_id", rd::WholeOpt {}, Read | Full)
        .store<&ShopEntity::receiptFooterId>(),
    field<&Shop::receiptHeaderId>(u"receipt_header_id", rd::WholeOpt {}, Read | Full)
        .store<&ShopEntity::receiptHeaderId>(),
    field<&Shop::cityId>(u"city_id", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::cityId>(),
    field<&Shop::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&Shop::countryId>(u"country_id", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::countryId>(),
    field<&Shop::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&Shop::quarterId>(u"quarter_id", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::quarterId>(),
    field<&Shop::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&Shop::zoneId>(u"zone_id", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::zoneId>(),
    field<&Shop::zone>(u"zone", rd::Nested<Zone> {}, Read | Full),
    field<&Shop::shopId>(u"shop_id", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::shopId>(),
    field<&Shop::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Shop::locationId>(u"location_id", rd::Whole {}, Read | Full | Reduced)
        .store<&ShopEntity::locationId>(),
    field<&Shop::location>(u"location", rd::Nested<Address> {}, Read | Full | Reduced),
    field<&Shop::price>(u"price", rd::Decimal {}, Read | Full | Reduced).store<&ShopEntity::price>(),
    field<&Shop::costPrice>(u"cost_price", rd::Decimal {}, Read | Full).store<&ShopEntity::costPrice>(),
    field<&Shop::stocksSum>(u"stocks_sum", rd::DecimalStat {}, Read | Full).store<&ShopEntity::stocksSum>(),
    field<&Shop::reduction>(u"reduction", rd::Decimal {}, Read | Full).store<&ShopEntity::reduction>(),
    field<&Shop::reductionType>(u"reduction_type", rd::Text {}, Read | Full)
        .store<&ShopEntity::reductionType>(),
    field<&Shop::sellingDescription>(u"selling_description", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::sellingDescription>(),
    field<&Shop::sellId>(u"sell_id", rd::Whole {}, Read | Full | Reduced).store<&ShopEntity::sellId>(),
    field<&Shop::photos>(u"photos", NullableList<Photo> {}, Reduced),
    field<&Shop::documents>(u"documents", NullableList<Photo> {}, Reduced),
    field<&Shop::phonesCount>(u"phones_count", rd::Whole {}, Read | Full).store<&ShopEntity::phonesCount>(),
    field<&Shop::whatsappsCount>(u"whatsapps_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::whatsappsCount>(),
    field<&Shop::facebooksCount>(u"facebooks_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::facebooksCount>(),
    field<&Shop::instagramsCount>(u"instagrams_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::instagramsCount>(),
    field<&Shop::emailsCount>(u"emails_count", rd::Whole {}, Read | Full).store<&ShopEntity::emailsCount>(),
    field<&Shop::viewsCount>(u"views_count", rd::Whole {}, Read | Full).store<&ShopEntity::viewsCount>(),
    field<&Shop::promotionsCount>(u"promotions_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::promotionsCount>(),
    field<&Shop::warehousesCount>(u"warehouses_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::warehousesCount>(),
    field<&Shop::customersCount>(u"customers_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::customersCount>(),
    field<&Shop::purchasesCount>(u"purchases_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::purchasesCount>(),
    field<&Shop::expensesCount>(u"expenses_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::expensesCount>(),
    field<&Shop::suppliersCount>(u"suppliers_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::suppliersCount>(),
    field<&Shop::prospectsCount>(u"prospects_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::prospectsCount>(),
    field<&Shop::leadsCount>(u"leads_count", rd::Whole {}, Read | Full).store<&ShopEntity::leadsCount>(),
    field<&Shop::suspendedCustomersCount>(u"suspended_customers_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::suspendedCustomersCount>(),
    field<&Shop::suspendedSuppliersCount>(u"suspended_suppliers_count", rd::Whole {}, Read | Full)
        .store<&ShopEntity::suspendedSuppliersCount>(),
    field<&Shop::week_summary_day>(u"week_summary_day", rd::Whole { 7 }, Read | Full | Reduced)
        .store<&ShopEntity::week_summary_day>(),
    field<&Shop::month_summary_day>(u"month_summary_day", rd::Whole { 1 }, Read | Full | Reduced)
        .store<&ShopEntity::month_summary_day>(),
    field<&Shop::nb_working_days>(u"nb_working_days", rd::Whole { 6 }, Read | Full | Reduced)
        .store<&ShopEntity::nb_working_days>(),
    field<&Shop::timezone>(u"timezone", rd::Text {}, Read | Full | Reduced).store<&ShopEntity::timezone>(),
    field<&Shop::month_summary_time>(u"month_summary_time", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::month_summary_time>(),
    field<&Shop::week_summary_time>(u"week_summary_time", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::week_summary_time>(),
    field<&Shop::daily_summary_time>(u"daily_summary_time", rd::Text {}, Read | Full | Reduced)
        .store<&ShopEntity::daily_summary_time>(),
    field<&Shop::label>(u"label", rd::LangMap { u"title" }, Read | Full | Reduced),
    field<&Shop::about>(u"about", rd::LangMap { u"description" }, Read | Full | Reduced),
    // The server sends one pending count for both counters.
    field<&Shop::pendingShippingsCount>(u"pending_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::pendingShippingsCount>(),
    field<&Shop::pendingDeliveriesCount>(u"pending_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::pendingDeliveriesCount>(),
    field<&Shop::todayDeliveriesCount>(u"today_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::todayDeliveriesCount>(),
    field<&Shop::upcomingDeliveriesCount>(u"upcoming_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::upcomingDeliveriesCount>(),
    field<&Shop::completedDeliveriesCount>(u"completed_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::completedDeliveriesCount>(),
    field<&Shop::delayedDeliveriesCount>(u"delayed_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::delayedDeliveriesCount>(),
    field<&Shop::cancelledDeliveriesCount>(u"cancelled_deliveries_count", rd::Whole {})
        .readOnly()
        .store<&ShopEntity::cancelledDeliveriesCount>(),
};

} // namespace

// Starts from a default shop and lets the table fill it. Entries without the Read flag are there
// for writing only, which is why a key such as "types" can stand in the table more than once and
// still be read by a single entry.
Shop Shop::fromJson(const JsonIn &in)
{
    Shop s;
    readFields(s, in, shopFields);
    // The options have no table entry, so they are taken here as raw JSON, and neither toJson nor
    // toJsonSimple writes them. When there is no options object the member keeps its default.
    if (const std::optional<JsonIn> options = in.object(u"options"))
        s.options = options->toJson();
    return s;
}

// Writes the entries marked Full, with related records nested whole. The delivery counters are
// declared readOnly, so they come in from the server but do not go out again.
Json Shop::toJson() const
{
    return writeFields(*this, shopFields, Full);
}

// Writes the entries marked Reduced. City, country, quarter, zone and parent shop go out by id
// alone, while the location is still nested; products, collections, categories, sub-shops and the
// figures per day, week, month and year stay out.
Json Shop::toJsonSimple() const
{
    return writeFields(*this, shopFields, Reduced);
}

// The first photo stands for the shop. An absent list and an empty one both give an empty text, so
// a caller needs no check of its own before showing it.
QString Shop::getPhotoUrl() const
{
    if (!photos || photos->isEmpty())
        return QString();
    // A photo made in memory may have no address yet; callers want a text.
    return photos->first().url.value_or(QString());
}

// A saved shop can be edited only by an administrator of that same shop: with 12 as the
// administrator's shop id, shop 12 passes and shop 15 does not. A shop that is not saved yet is
// open to whoever is signed in.
bool Shop::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    // This has to come before the id test below, or a signed-out user could edit an unsaved shop.
    if (!context.isSignedIn())
        return false;
    // The unsaved shop must leave here. The comparison at the end would refuse it to an
    // administrator of shop 12, since 12 is not 0.
    if (id == 0)
        return true;
    // Until an administrator record is loaded its shop id is 0, which matches
    // no saved shop.
    return context.currentAdministratorShopId().value_or(0) == id;
}

// Both conditions must hold, and the permission is asked for only once canEdit has passed. For an
// unsaved shop canEdit asks no more than a sign-in, so there the permission decides.
bool Shop::canAddAdmins() const
{
    return canEdit() && RecordContext::current().can(u"add_admin"_s, u"Shop"_s);
}

// The label is translated again at each call and not kept, so nothing has to be refreshed when the
// status changes.
QString Shop::getStatusText() const
{
    switch (status) {
    case ShopStatus::Unverified:
        return translate(u"Unverified"_s);
    case ShopStatus::Verification:
        return translate(u"Verification"_s);
    case ShopStatus::Verified:
        return translate(u"Verified"_s);
    case ShopStatus::Suspended:
        return translate(u"Suspended"_s);
    // The status arrives as a plain number, so it can hold a value that none of the cases names;
    // such a shop shows a dash instead of an empty text.
    default:
        return translate(u"-"_s);
    }
}

// Computed from the current fields at each call and stored nowhere, so a changed price or
// reduction shows at the next call.
double Shop::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

// Works from the full price, not from the result of getPriceWithReduction, so the reduction is not
// counted twice.
double Shop::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

namespace {

// Takes the id as an optional so that readStored can hand over shopId without testing it first.
// The caller has to test the result, since the parent may not be stored.
std::optional<objectbox::Shop> storedShop(objectstore::Store &store, const std::optional<qint64> &id)
{
    return storedById<objectbox::Shop>(store, id);
}

} // namespace

// Starts each save with an empty set, which writeStored then shares with every shop it reaches. A
// set kept from one save to the next would make later saves pass over related shops that have
// changed.
objectbox::Shop Shop::toObjectBox(objectstore::Store &store) const
{
    QSet<QString> written;
    return writeStored(store, written);
}

// Stores this shop's row first and then the records it holds. It does not test the set for its own
// uid: whoever calls it for a related shop must do that beforehand. Products and collections are
// not part of the cascade, and readStored does not bring them back either.
objectbox::Shop Shop::writeStored(objectstore::Store &store, QSet<QString> &written) const
{
    objectbox::Shop e;
    // Copies only the fields that have a store mapping in the table; everything without one is set
    // by hand below.
    toStore(*this, e, shopFields);
    e.uid = storeKeyOf(id);
    // Id 0 says only that a shop is not saved yet, not which one it is. Looking it up could make
    // this row replace that of another unsaved shop.
    if (id != 0) {
        // ObjectBox takes an entity with id 0 as new and one with a known id as a replacement.
        // Taking over the id of the row already stored under this uid makes a second save of shop
        // 12 update its row; otherwise it would be put as a new entity.
        if (const std::optional<objectbox::Shop> stored = objectbox::getShop(store, e.uid))
            e.id = stored->id;
    }
    // Without a language map the label falls back on the title, and the about text on the
    // description. The maps are stored as JSON text, and fromObjectBoxValues applies the same
    // fallback when it reads them.
    e.label = langMapOr(label, Json(title)).dumpText();
    e.about = langMapOr(about, Json(description)).dumpText();
    // The row keeps only the ids of its lists. readStored later looks up the photos, documents,
    // categories, types and sub-shops by them, so the records written further down must be stored
    // under these same ids.
    e.photos = idsOf(photos);
    e.documents = idsOf(documents);
    e.categories = idsOf(categories);
    e.types = idsOf(types);
    for (const Shop &child : shops)
        e.shops.append(child.id);
    // Opening days are not stored records: their ids are those the server gave.
    e.days = idsOf(days);
    store.box<objectbox::Shop>().put(e);
    // The mark must be set before any related shop is visited. Take shop 12 with sub-shop 15,
    // whose parent is a copy of 12: 12 is stored, then 15, and there the copy is found in the set
    // and skipped. Without the mark that copy, which may hold less, would replace the row just
    // put.
    written.insert(e.uid);
    // The related records follow, each through its own writer. A shop met again in the same
    // cascade (a sub-shop's copy of its parent) is not written over the one just stored.
    if (receiptHeader)
        receiptHeader->toObjectBox(store);
    if (receiptFooter)
        receiptFooter->toObjectBox(store);
    // Pointers let one loop serve both lists without copying them; an absent list becomes a null
    // pointer and is passed over.
    for (const QList<Photo> *list : { photos ? &*photos : nullptr, documents ? &*documents : nullptr }) {
        if (list) {
            for (const Photo &photo : *list)
                photo.toObjectBox(store);
        }
    }
    for (const Shop &child : shops) {
        // The set holds uids made by storeKeyOf, while this side builds the key with
        // QString::number. The test works only as long as both give the same text for a saved id,
        // 15 and "15" for instance.
        if (!written.contains(QString::number(child.id)))
            child.writeStored(store, written);
    }
    if (categories) {
        for (const Category &category : *categories)
            category.toObjectBox(store);
    }
    for (const ShopType &type : types)
        type.toObjectBox(store);
    // The row refers to the places through cityId, countryId, quarterId, zoneId and locationId,
    // not through these nested records. The ids must be set along with the records, or readStored
    // has nothing to find them by.
    if (city)
        city->toObjectBox(store);
    if (country)
        country->toObjectBox(store);
    if (quarter)
        quarter->toObjectBox(store);
    if (zone)
        zone->toObjectBox(store);
    // The parent goes through the same cascade, so saving a sub-shop also saves the parent it
    // carries. When this shop was itself reached from that parent, the set already holds the
    // parent and the walk ends.
    if (shop && !written.contains(QString::number(shop->id)))
        shop->writeStored(store, written);
    if (location)
        location->toObjectBox(store);
    // The returned entity holds ids in place of the related records; readStored is what turns it
    // back into a whole shop.
    return e;
}

// Needs no store, because it fills in only what the row itself holds. Nested records stay unset
// and the lists empty, which makes it the cheap way to get a shop's own values and the first step
// of readStored.
Shop Shop::fromObjectBoxValues(const objectbox::Shop &e)
{
    Shop s;
    // The shop's id is recovered from the uid, the reverse of storeKeyOf. The entity's own id is
    // the database's row number and would point to a different shop.
    s.id = idOfStoreKey(e.uid);
    // This must run before the two language maps are set, since their fallbacks use the title and
    // description it fills in.
    fromStore(e, s, shopFields);
    s.label = langMapOr(langMapOfText(e.label), Json(s.title));
    s.about = langMapOr(langMapOfText(e.about), Json(s.description));
    // Stored lists come back present, even when empty.
    s.photos = QList<Photo>();
    s.documents = QList<Photo>();
    s.categories = QList<Category>();
    return s;
}

// Rebuilds a shop and looks up its related records. Sub-shops are read one level down at most,
// because each child is read with withSubShops false. Parents are followed all the way up, also
// without their sub-shops, so from shop 15 with parent 12 and grandparent 3 come 15, 12 and 3, but
// not the other children of 12.
Shop Shop::readStored(
    objectstore::Store &store, const objectbox::Shop &e, bool withSubShops, QSet<QString> &seen)
{
    // Marked before any relation is followed, so a shop that names itself as its parent is not
    // read a second time.
    seen.insert(e.uid);
    Shop s = fromObjectBoxValues(e);
    // From here on, the empty lists that fromObjectBoxValues left are replaced by the records the
    // row's ids lead to.
    s.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.photos), &Photo::fromObjectBox);
    s.documents = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.documents), &Photo::fromObjectBox);
    s.categories
        = readEach<Category>(storedByIds<objectbox::Category>(store, e.categories), &Category::fromObjectBox);
    s.types = readEach<ShopType>(storedByIds<objectbox::ShopType>(store, e.types), &ShopType::fromObjectBox);
    // When the photo is not found in the store, the header stays unset while its id is kept, so
    // the two can differ after a read.
    if (const auto header = storedById<objectbox::Photo>(store, s.receiptHeaderId))
        s.receiptHeader = Photo::fromObjectBox(*header);
    if (const auto footer = storedById<objectbox::Photo>(store, s.receiptFooterId))
        s.receiptFooter = Photo::fromObjectBox(*footer);
    // Cities, quarters, zones and addresses are looked up by a text key, so the id is tested
    // before it is turned into one; an empty optional must not be dereferenced.
    if (s.cityId) {
        if (const auto found = objectbox::getCity(store, QString::number(*s.cityId)))
            s.city = City::fromObjectBox(store, *found);
    }
    if (s.quarterId) {
        if (const auto found = objectbox::getQuarter(store, QString::number(*s.quarterId)))
            s.quarter = Quarter::fromObjectBox(*found);
    }
    // Countries are looked up by number, so an absent id can simply be passed as 0 without a test
    // of its own.
    if (const auto found = objectbox::getCountry(store, s.countryId.value_or(0)))
        s.country = Country::fromObjectBox(store, *found);
    if (s.zoneId) {
        if (const auto found = objectbox::getZone(store, QString::number(*s.zoneId)))
            s.zone = Zone::fromObjectBox(*found);
    }
    if (s.locationId) {
        if (const auto found = objectbox::getAddress(store, QString::number(*s.locationId)))
            s.location = Address::fromObjectBox(*found);
    }
    if (withSubShops && !e.shops.isEmpty()) {
        const std::vector<objectbox::Shop> children = storedByIds<objectbox::Shop>(store, e.shops);
        for (const objectbox::Shop &child : children) {
            // Each child works on its own copy of the set. With a shared one, a parent reached
            // through the first child would be missing from the second, and from this shop's own
            // chain below. The copy already holds this shop, so child 15 of shop 12 comes back
            // with shopId 12 but without a nested parent, which keeps the two from reading each
            // other forever.
            QSet<QString> childSeen = seen;
            s.shops.append(readStored(store, child, false, childSeen));
        }
    }
    // A parent chain that comes back to a shop already read ends there.
    if (const std::optional<objectbox::Shop> parent = storedShop(store, s.shopId);
        parent && !seen.contains(parent->uid))
        s.shop = readStored(store, *parent, false, seen);
    return s;
}

// The whole read, with sub-shops. The set starts empty because its marks are valid for one read
// only; kept longer, they would cut off parents in the next.
Shop Shop::fromObjectBox(objectstore::Store &store, const objectbox::Shop &entity)
{
    QSet<QString> seen;
    return readStored(store, entity, true, seen);
}

// Differs from fromObjectBox only in leaving the sub-shops out. Photos, categories, types, places
// and the parent chain are still read: shop 12 with parent 3 and child 15 comes back with 3 as its
// parent and an empty list of shops.
Shop Shop::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Shop &entity)
{
    QSet<QString> seen;
    return readStored(store, entity, false, seen);
}

#include "moc_Shop.cpp"
