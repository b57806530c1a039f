/*
 * Moves a Shop between memory, JSON and the local object store, and answers questions about its
 * rights, status and prices. One field list drives the plain members: its flags choose what is
 * read, what the full form writes and what the reduced form writes, and its store links pair
 * members with the stored entity. Language maps, id lists and related records are handled by hand
 * around it. Storing and loading both follow links to other shops, so each carries a set of shop
 * keys that keeps a shop already met from being written over or read without end.
 */
#include "models/Shop.h"

#include "core/Numbers.h"
#include "core/json/JsonError.h"
#include "database/objectbox/Category.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/ShopType.h"
#include "database/objectbox/StaffStore.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/ShopType.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/Reduction.h"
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
    std::optional<QList<T>> operator()(const JsonIn &in, Key key) const
    {
        // This test has to come first: only a key that is present reaches listOrNone, the one path
        // by which the list can end up absent.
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
        // A text holding the ids 4 and 9 has numbers where type maps are expected, so it reads as
        // no types and the shop itself still loads. A real array goes through the plain reader,
        // where a bad entry is not absorbed.
        return in.member(key).isString() ? in.list<ShopType>(key, ListRule::LogFailureAsEmpty)
                                         : in.list<ShopType>(key);
    }
};

// The reduced form sends saved types as their ids, new ones as whole maps.
struct SavedTypeIds
{
    // Together with UnsavedTypes this splits the list on whether a type has an id, so each type
    // lands under exactly one key. Types with the ids 4, none and 9 send 4 and 9 under "types" and
    // the middle one under "unsaved_types".
    static void write(JsonOut &out, Key key, const QList<ShopType> &types)
    {
        // Starting from an empty array means that a shop without saved types still sends an array,
        // with nothing in it.
        Json ids = Json::array();
        for (const ShopType &type : types) {
            if (type.id)
                ids.append(Json(*type.id));
        }
        // Written as a text that holds the array, which is the shape TypesRule looks for with
        // isString.
        out.text(key, ids.dumpText());
    }
};
struct UnsavedTypes
{
    static void write(JsonOut &out, Key key, const QList<ShopType> &types)
    {
        // The copies keep the order they have in types. When every type has an id this list stays
        // empty, and it is still handed to the writer.
        QList<ShopType> unsaved;
        for (const ShopType &type : types) {
            if (!type.id)
                unsaved.append(type);
        }
        out.listText(key, unsaved);
    }
};

using S = Shop;
using E = objectbox::Shop;
// The full form's key order, with the reduced form's keys that go elsewhere declared again for it.
constexpr auto fields = FieldList {
    field<&S::id>(u"id", rd::WholeRequired {}, Read | Full | Reduced),
    field<&S::currencyCode>(u"currency_code", rd::Text {}, Read | Full | Reduced).store<&E::currencyCode>(),
    field<&S::slug>(u"slug", rd::Text {}, Read | Full | Reduced).store<&E::slug>(),
    field<&S::title>(u"title", rd::Text {}, Read | Full | Reduced).store<&E::title>(),
    field<&S::description>(u"description", rd::Text {}, Read | Full | Reduced).store<&E::description>(),
    field<&S::link>(u"link", rd::Text {}, Read | Full | Reduced).store<&E::link>(),
    field<&S::youtubeLink>(u"youtube_link", rd::Text {}, Read | Full | Reduced).store<&E::youtubeLink>(),
    field<&S::youtubeChannel>(u"youtube_channel", rd::Text {}, Read | Full | Reduced).store<&E::youtubeChannel>(),
    field<&S::phone>(u"phone", rd::Text {}, Read | Full | Reduced).store<&E::phone>(),
    field<&S::whatsapp>(u"whatsapp", rd::Text {}, Read | Full | Reduced).store<&E::whatsapp>(),
    field<&S::facebook>(u"facebook", rd::Text {}, Read | Full | Reduced).store<&E::facebook>(),
    field<&S::instagram>(u"instagram", rd::Text {}, Read | Full | Reduced).store<&E::instagram>(),
    field<&S::image>(u"image", rd::Text {}, Read | Full | Reduced).store<&E::image>(),
    field<&S::email>(u"email", rd::Text {}, Read | Full | Reduced).store<&E::email>(),
    field<&S::photos>(u"photos", NullableList<Photo> {}, Read | Full),
    field<&S::documents>(u"documents", NullableList<Photo> {}, Read | Full),
    field<&S::categories>(u"categories", NullableList<Category> {}, Read | Full),
    field<&S::products>(u"products", rd::List<Product> {}, Read | Full),
    field<&S::collections>(u"collections", rd::List<Collection> {}, Read | Full),
    field<&S::types>(u"types", TypesRule {}, Read | Full),
    field<&S::receiptFooterId>(u"receipt_footer_id", rd::WholeOpt {}, Reduced),
    field<&S::receiptHeaderId>(u"receipt_header_id", rd::WholeOpt {}, Reduced),
    field<&S::types>(u"types", TypesRule {}, Reduced).writes(SavedTypeIds {}),
    field<&S::types>(u"unsaved_types", TypesRule {}, Reduced).writes(UnsavedTypes {}),
    field<&S::days>(u"days", rd::List<Day> {}, Read | Full | Reduced),
    field<&S::shops>(u"shops", rd::List<Shop> {}, Read | Full),
    field<&S::status>(u"status", rd::Whole {}, Read | Full | Reduced).store<&E::status>(),
    field<&S::userId>(u"user_id", rd::Whole {}, Read | Full | Reduced).store<&E::userId>(),
    field<&S::stock>(u"stock", rd::Whole { 1 }, Read | Full | Reduced).store<&E::stock>(),
    field<&S::stockIn>(u"stock_in", rd::Whole {}, Read | Full).store<&E::stockIn>(),
    field<&S::stockOut>(u"stock_out", rd::Whole {}, Read | Full).store<&E::stockOut>(),
    field<&S::minDelivery>(u"min_delivery", rd::WholeParsed { 1 }, Read | Full | Reduced).store<&E::minDelivery>(),
    field<&S::maxDelivery>(u"max_delivery", rd::WholeParsed { 14 }, Read | Full | Reduced).store<&E::maxDelivery>(),
    field<&S::followed>(u"followed", rd::Whole {}, Read | Full | Reduced).store<&E::followed>(),
    field<&S::followsCount>(u"follows_count", rd::Whole {}, Read | Full | Reduced).store<&E::followsCount>(),
    field<&S::collectionsCount>(u"collections_count", rd::Whole {}, Read | Full | Reduced).store<&E::collectionsCount>(),
    field<&S::productsCount>(u"products_count", rd::Whole {}, Read | Full | Reduced).store<&E::productsCount>(),
    field<&S::orderProductsCount>(u"order_products_count", rd::WholeParsed {}, Read | Full | Reduced).store<&E::orderProductsCount>(),
    field<&S::todayViews>(u"today_views", rd::DecimalStat {}, Read | Full).store<&E::todayViews>(),
    field<&S::weekViews>(u"week_views", rd::DecimalStat {}, Read | Full).store<&E::weekViews>(),
    field<&S::monthViews>(u"month_views", rd::DecimalStat {}, Read | Full).store<&E::monthViews>(),
    field<&S::yearViews>(u"year_views", rd::DecimalStat {}, Read | Full).store<&E::yearViews>(),
    field<&S::todaySales>(u"today_sales", rd::DecimalStat {}, Read | Full).store<&E::todaySales>(),
    field<&S::weekSales>(u"week_sales", rd::DecimalStat {}, Read | Full).store<&E::weekSales>(),
    field<&S::monthSales>(u"month_sales", rd::DecimalStat {}, Read | Full).store<&E::monthSales>(),
    field<&S::yearSales>(u"year_sales", rd::DecimalStat {}, Read | Full).store<&E::yearSales>(),
    field<&S::todayPurchases>(u"today_purchases", rd::DecimalStat {}, Read | Full).store<&E::todayPurchases>(),
    field<&S::weekPurchases>(u"week_purchases", rd::DecimalStat {}, Read | Full).store<&E::weekPurchases>(),
    field<&S::monthPurchases>(u"month_purchases", rd::DecimalStat {}, Read | Full).store<&E::monthPurchases>(),
    field<&S::yearPurchases>(u"year_purchases", rd::DecimalStat {}, Read | Full).store<&E::yearPurchases>(),
    field<&S::todayExpenses>(u"today_expenses", rd::DecimalStat {}, Read | Full).store<&E::todayExpenses>(),
    field<&S::weekExpenses>(u"week_expenses", rd::DecimalStat {}, Read | Full).store<&E::weekExpenses>(),
    field<&S::monthExpenses>(u"month_expenses", rd::DecimalStat {}, Read | Full).store<&E::monthExpenses>(),
    field<&S::yearExpenses>(u"year_expenses", rd::DecimalStat {}, Read | Full).store<&E::yearExpenses>(),
    field<&S::todayBatches>(u"today_batches", rd::DecimalStat {}, Read | Full).store<&E::todayBatches>(),
    field<&S::weekBatches>(u"week_batches", rd::DecimalStat {}, Read | Full).store<&E::weekBatches>(),
    field<&S::monthBatches>(u"month_batches", rd::DecimalStat {}, Read | Full).store<&E::monthBatches>(),
    field<&S::yearBatches>(u"year_batches", rd::DecimalStat {}, Read | Full).store<&E::yearBatches>(),
    field<&S::todayReturns>(u"today_returns", rd::DecimalStat {}, Read | Full).store<&E::todayReturns>(),
    field<&S::weekReturns>(u"week_returns", rd::DecimalStat {}, Read | Full).store<&E::weekReturns>(),
    field<&S::monthReturns>(u"month_returns", rd::DecimalStat {}, Read | Full).store<&E::monthReturns>(),
    field<&S::yearReturns>(u"year_returns", rd::DecimalStat {}, Read | Full).store<&E::yearReturns>(),
    field<&S::isNew>(u"is_new", rd::BoolOrFalse {}, Read | Full | Reduced).store<&E::isNew>(),
    field<&S::canContact>(u"can_contact", rd::BoolOrFalse {}, Read | Full).store<&E::canContact>(),
    field<&S::autoValidate>(u"auto_validate", rd::FlagNot0 {}, Read | Full).store<&E::autoValidate>(),
    field<&S::showProfit>(u"show_profit", rd::FlagNot0 {}, Read | Full).store<&E::showProfit>(),
    field<&S::address>(u"address", rd::Text {}, Read | Full | Reduced).store<&E::address>(),
    field<&S::longitude>(u"longitude", rd::CoordOpt {}, Read | Full | Reduced).writes(wr::DecimalOrNullText {}).store<&E::longitude>(),
    field<&S::latitude>(u"latitude", rd::CoordOpt {}, Read | Full | Reduced).writes(wr::DecimalOrNullText {}).store<&E::latitude>(),
    // A number in the full form, a text in the reduced one.
    field<&S::rating>(u"rating", rd::Decimal {}, Read | Full).writes(wr::Number {}).store<&E::rating>(),
    field<&S::rating>(u"rating", rd::Decimal {}, Reduced),
    field<&S::reviewsCount>(u"reviews_count", rd::Whole {}, Read | Full | Reduced).store<&E::reviewsCount>(),
    field<&S::showProfit>(u"show_profit", rd::FlagNot0 {}, Reduced),
    field<&S::autoValidate>(u"auto_validate", rd::FlagNot0 {}, Reduced),
    field<&S::receiptHeader>(u"receipt_header", rd::Nested<Photo> {}, Read | Full),
    field<&S::receiptFooter>(u"receipt_footer", rd::Nested<Photo> {}, Read | Full),
    field<&S::receiptFooterId>(u"receipt_footer_id", rd::WholeOpt {}, Read | Full).store<&E::receiptFooterId>(),
    field<&S::receiptHeaderId>(u"receipt_header_id", rd::WholeOpt {}, Read | Full).store<&E::receiptHeaderId>(),
    field<&S::cityId>(u"city_id", rd::Whole {}, Read | Full | Reduced).store<&E::cityId>(),
    field<&S::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&S::countryId>(u"country_id", rd::Whole {}, Read | Full | Reduced).store<&E::countryId>(),
    field<&S::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&S::quarterId>(u"quarter_id", rd::Whole {}, Read | Full | Reduced).store<&E::quarterId>(),
    field<&S::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&S::zoneId>(u"zone_id", rd::Whole {}, Read | Full | Reduced).store<&E::zoneId>(),
    field<&S::zone>(u"zone", rd::Nested<Zone> {}, Read | Full),
    field<&S::shopId>(u"shop_id", rd::Whole {}, Read | Full | Reduced).store<&E::shopId>(),
    field<&S::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&S::locationId>(u"location_id", rd::Whole {}, Read | Full | Reduced).store<&E::locationId>(),
    field<&S::location>(u"location", rd::Nested<Address> {}, Read | Full | Reduced),
    field<&S::price>(u"price", rd::Decimal {}, Read | Full | Reduced).store<&E::price>(),
    field<&S::costPrice>(u"cost_price", rd::Decimal {}, Read | Full).store<&E::costPrice>(),
    field<&S::stocksSum>(u"stocks_sum", rd::DecimalStat {}, Read | Full).store<&E::stocksSum>(),
    field<&S::reduction>(u"reduction", rd::Decimal {}, Read | Full).store<&E::reduction>(),
    field<&S::reductionType>(u"reduction_type", rd::Text {}, Read | Full).store<&E::reductionType>(),
    field<&S::sellingDescription>(u"selling_description", rd::Text {}, Read | Full | Reduced).store<&E::sellingDescription>(),
    field<&S::sellId>(u"sell_id", rd::Whole {}, Read | Full | Reduced).store<&E::sellId>(),
    field<&S::photos>(u"photos", NullableList<Photo> {}, Reduced),
    field<&S::documents>(u"documents", NullableList<Photo> {}, Reduced),
    field<&S::phonesCount>(u"phones_count", rd::Whole {}, Read | Full).store<&E::phonesCount>(),
    field<&S::whatsappsCount>(u"whatsapps_count", rd::Whole {}, Read | Full).store<&E::whatsappsCount>(),
    field<&S::facebooksCount>(u"facebooks_count", rd::Whole {}, Read | Full).store<&E::facebooksCount>(),
    field<&S::instagramsCount>(u"instagrams_count", rd::Whole {}, Read | Full).store<&E::instagramsCount>(),
    field<&S::emailsCount>(u"emails_count", rd::Whole {}, Read | Full).store<&E::emailsCount>(),
    field<&S::viewsCount>(u"views_count", rd::Whole {}, Read | Full).store<&E::viewsCount>(),
    field<&S::promotionsCount>(u"promotions_count", rd::Whole {}, Read | Full).store<&E::promotionsCount>(),
    field<&S::warehousesCount>(u"warehouses_count", rd::Whole {}, Read | Full).store<&E::warehousesCount>(),
    field<&S::customersCount>(u"customers_count", rd::Whole {}, Read | Full).store<&E::customersCount>(),
    field<&S::purchasesCount>(u"purchases_count", rd::Whole {}, Read | Full).store<&E::purchasesCount>(),
    field<&S::expensesCount>(u"expenses_count", rd::Whole {}, Read | Full).store<&E::expensesCount>(),
    field<&S::suppliersCount>(u"suppliers_count", rd::Whole {}, Read | Full).store<&E::suppliersCount>(),
    field<&S::prospectsCount>(u"prospects_count", rd::Whole {}, Read | Full).store<&E::prospectsCount>(),
    field<&S::leadsCount>(u"leads_count", rd::Whole {}, Read | Full).store<&E::leadsCount>(),
    field<&S::suspendedCustomersCount>(u"suspended_customers_count", rd::Whole {}, Read | Full).store<&E::suspendedCustomersCount>(),
    field<&S::suspendedSuppliersCount>(u"suspended_suppliers_count", rd::Whole {}, Read | Full).store<&E::suspendedSuppliersCount>(),
    field<&S::week_summary_day>(u"week_summary_day", rd::Whole { 7 }, Read | Full | Reduced).store<&E::week_summary_day>(),
    field<&S::month_summary_day>(u"month_summary_day", rd::Whole { 1 }, Read | Full | Reduced).store<&E::month_summary_day>(),
    field<&S::nb_working_days>(u"nb_working_days", rd::Whole { 6 }, Read | Full | Reduced).store<&E::nb_working_days>(),
    field<&S::timezone>(u"timezone", rd::Text {}, Read | Full | Reduced).store<&E::timezone>(),
    field<&S::month_summary_time>(u"month_summary_time", rd::Text {}, Read | Full | Reduced).store<&E::month_summary_time>(),
    field<&S::week_summary_time>(u"week_summary_time", rd::Text {}, Read | Full | Reduced).store<&E::week_summary_time>(),
    field<&S::daily_summary_time>(u"daily_summary_time", rd::Text {}, Read | Full | Reduced).store<&E::daily_summary_time>(),
    field<&S::label>(u"label", rd::LangMap { u"title" }, Read | Full | Reduced),
    field<&S::about>(u"about", rd::LangMap { u"description" }, Read | Full | Reduced),
    // The server sends one pending count for both counters.
    field<&S::pendingShippingsCount>(u"pending_deliveries_count", rd::Whole {}).readOnly().store<&E::pendingShippingsCount>(),
    field<&S::pendingDeliveriesCount>(u"pending_deliveries_count", rd::Whole {}).readOnly().store<&E::pendingDeliveriesCount>(),
    field<&S::todayDeliveriesCount>(u"today_deliveries_count", rd::Whole {}).readOnly().store<&E::todayDeliveriesCount>(),
    field<&S::upcomingDeliveriesCount>(u"upcoming_deliveries_count", rd::Whole {}).readOnly().store<&E::upcomingDeliveriesCount>(),
    field<&S::completedDeliveriesCount>(u"completed_deliveries_count", rd::Whole {}).readOnly().store<&E::completedDeliveriesCount>(),
    field<&S::delayedDeliveriesCount>(u"delayed_deliveries_count", rd::Whole {}).readOnly().store<&E::delayedDeliveriesCount>(),
    field<&S::cancelledDeliveriesCount>(u"cancelled_deliveries_count", rd::Whole {}).readOnly().store<&E::cancelledDeliveriesCount>(),
};

} // namespace

Shop Shop::fromJson(const JsonIn &in)
{
    Shop s;
    // Some members have several entries in the list, for example photos and receiptHeaderId. Only
    // the entry flagged Read counts here; the others place the key at a different point in the
    // reduced form.
    readFields(s, in, fields);
    // options has no entry in the field list, so it is picked up by hand and kept as raw JSON.
    // When the key does not hold an object, the member keeps its default.
    if (const std::optional<JsonIn> options = in.object(u"options"))
        s.options = options->toJson();
    return s;
}

Json Shop::toJson() const
{
    // Keys come out in the order of the entries flagged Full. The shipping and delivery counters
    // are marked readOnly, so they are not carried over when a shop is written to JSON and read
    // again.
    return writeFields(*this, fields, Full);
}

// Leaves out the today, week, month and year statistics, the sub-shops and the parent shop, whose
// entries lack the Reduced flag. Photos and documents are still sent, but near the end instead of
// near the start.
Json Shop::toJsonSimple() const
{
    return writeFields(*this, fields, Reduced);
}

QString Shop::getPhotoUrl() const
{
    // An absent list and an empty one are treated alike. Otherwise only the first photo is
    // considered, even when it has no address and a later one does.
    if (!photos || photos->isEmpty())
        return QString();
    // A photo made in memory may have no address yet; callers want a text.
    return photos->first().url.value_or(QString());
}

// A signed-in user may edit a shop that is not saved yet (id 0), and otherwise only the shop of
// the current administrator. With administrator shop 7, shops 0 and 7 can be edited and shop 8
// cannot.
bool Shop::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    // Signing in is checked first; otherwise the id test below would let a signed-out user edit an
    // unsaved shop.
    if (!context.isSignedIn())
        return false;
    if (id == 0)
        return true;
    // Until an administrator record is loaded its shop id is 0, which matches
    // no saved shop.
    return context.currentAdministratorShopId().value_or(0) == id;
}

bool Shop::canAddAdmins() const
{
    // The permission is looked up only once canEdit has passed, so holding "add_admin" is not
    // enough for another administrator's shop.
    return canEdit() && RecordContext::current().can(u"add_admin"_s, u"Shop"_s);
}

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
    // A value outside the four known ones ends up here, so an unfamiliar status from the server
    // shows a dash instead of failing.
    default:
        return translate(u"-"_s);
    }
}

double Shop::getPriceWithReduction() const
{
    // price, reduction and reductionType are read from JSON and also have store links, so the
    // result can be worked out for a shop from either source.
    return priceAfterReduction(price, reduction, reductionType);
}

double Shop::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}

namespace {

// An empty result is what ends the walk up the parents in readStored.
std::optional<objectbox::Shop> storedShop(objectstore::Store &store, const std::optional<qint64> &id)
{
    return storedById<objectbox::Shop>(store, id);
}

} // namespace

objectbox::Shop Shop::toObjectBox(objectstore::Store &store) const
{
    // Each outside call starts with an empty set, so shops stored by an earlier call are written
    // again with their current values.
    QSet<QString> written;
    return writeStored(store, written);
}

// Stores this shop first and its related records afterwards, going into sub-shops and the parent
// with the same set. For shop 5 with sub-shop 8, whose parent is a copy of 5, the order is 5, then
// 8, and the copy of 5 is skipped.
objectbox::Shop Shop::writeStored(objectstore::Store &store, QSet<QString> &written) const
{
    objectbox::Shop e;
    // Copies the members whose list entry has a store link. The key, the language maps and the id
    // lists have none and are filled in below.
    toStore(*this, e, fields);
    e.uid = storeKeyOf(id);
    // Taking over the entity id of the record already stored makes put update that record instead
    // of adding another. A shop with id 0 is not looked up, so it does not take the place of a
    // different unsaved shop.
    if (id != 0) {
        if (const std::optional<objectbox::Shop> stored = objectbox::getShop(store, e.uid))
            e.id = stored->id;
    }
    // The title stands in when label holds no language map, and the description does the same for
    // about. fromObjectBoxValues applies the same fallbacks on the way back.
    e.label = langMapOr(label, Json(title)).dumpText();
    e.about = langMapOr(about, Json(description)).dumpText();
    // The shop's own record keeps only ids. The photos, documents, categories and types themselves
    // are stored further down, and readStored joins them to the shop again through these ids.
    e.photos = idsOf(photos);
    e.documents = idsOf(documents);
    e.categories = idsOf(categories);
    e.types = idsOf(types);
    // These are the shops' own ids, not the entity ids used inside the store; readStored looks the
    // sub-shops up by them.
    for (const Shop &child : shops)
        e.shops.append(child.id);
    // Opening days are not stored records: their ids are those the server gave.
    e.days = idsOf(days);
    store.box<objectbox::Shop>().put(e);
    // The shop has to be marked before any related shop is followed. The set holds uid texts while
    // the checks below use QString::number, so they rely on storeKeyOf giving the plain decimal
    // form of an id.
    written.insert(e.uid);
    // The related records follow, each through its own writer. A shop met again in the same
    // cascade (a sub-shop's copy of its parent) is not written over the one just stored.
    if (receiptHeader)
        receiptHeader->toObjectBox(store);
    if (receiptFooter)
        receiptFooter->toObjectBox(store);
    // An absent list becomes a null pointer, so photos and documents can share one loop and either
    // may be missing.
    for (const QList<Photo> *list : { photos ? &*photos : nullptr, documents ? &*documents : nullptr }) {
        if (list) {
            for (const Photo &photo : *list)
                photo.toObjectBox(store);
        }
    }
    // The set is checked again for each child, because storing one sub-shop can add further shops
    // to it through that child's own links.
    for (const Shop &child : shops) {
        if (!written.contains(QString::number(child.id)))
            child.writeStored(store, written);
    }
    // The category list may be absent as a whole, hence the test; types is a plain list and needs
    // none.
    if (categories) {
        for (const Category &category : *categories)
            category.toObjectBox(store);
    }
    for (const ShopType &type : types)
        type.toObjectBox(store);
    // The parent is written from the copy nested in this shop. If a sub-shop's own cascade has
    // already stored that id, the earlier write stands.
    if (shop && !written.contains(QString::number(shop->id)))
        shop->writeStored(store, written);
    return e;
}

// Rebuilds what the shop's own record holds, without access to the store. Photos, categories,
// types, sub-shops and the parent are left for readStored to fill in.
Shop Shop::fromObjectBoxValues(const objectbox::Shop &e)
{
    Shop s;
    // The shop's id comes from the uid text, because the entity's id field is the store's own
    // number.
    s.id = idOfStoreKey(e.uid);
    // Has to run before label and about are set, since their fallbacks use the title and
    // description it fills in.
    fromStore(e, s, fields);
    s.label = langMapOr(langMapOfText(e.label), Json(s.title));
    s.about = langMapOr(langMapOfText(e.about), Json(s.description));
    // Stored lists come back present, even when empty.
    s.photos = QList<Photo>();
    // The store therefore does not keep the difference between an absent list and an empty one,
    // unlike the full JSON form.
    s.documents = QList<Photo>();
    s.categories = QList<Category>();
    return s;
}

// Loads a shop with its photos, documents, categories, types and receipt images, then follows the
// parents upward. Sub-shops are loaded one level deep at most, because each nested call passes
// false for withSubShops.
Shop Shop::readStored(objectstore::Store &store, const objectbox::Shop &e, bool withSubShops, QSet<QString> &seen)
{
    // Marked before any link is followed, so even a shop recorded as its own parent ends the walk:
    // with id 5 and shopId 5, the parent is already seen and shop stays unset.
    seen.insert(e.uid);
    Shop s = fromObjectBoxValues(e);
    // Replaces the empty list left by fromObjectBoxValues with the photos found for the saved ids.
    s.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.photos), &Photo::fromObjectBox);
    s.documents = readEach<Photo>(storedByIds<objectbox::Photo>(store, e.documents), &Photo::fromObjectBox);
    s.categories = readEach<Category>(storedByIds<objectbox::Category>(store, e.categories), &Category::fromObjectBox);
    s.types = readEach<ShopType>(storedByIds<objectbox::ShopType>(store, e.types), &ShopType::fromObjectBox);
    // The lookup goes by receiptHeaderId, which fromObjectBoxValues has already restored, so that
    // id must be set for the image to come back. The footer works the same way.
    if (const auto header = storedById<objectbox::Photo>(store, s.receiptHeaderId))
        s.receiptHeader = Photo::fromObjectBox(*header);
    if (const auto footer = storedById<objectbox::Photo>(store, s.receiptFooterId))
        s.receiptFooter = Photo::fromObjectBox(*footer);
    if (withSubShops && !e.shops.isEmpty()) {
        const std::vector<objectbox::Shop> children = storedByIds<objectbox::Shop>(store, e.shops);
        for (const objectbox::Shop &child : children) {
            // Each sub-shop gets its own copy of the set, so what one of them reads on its way up
            // does not hide a shop from its siblings or from the parent lookup below. If shop 1
            // has sub-shops 2 and 3, both start with only 1 marked, and neither loads shop 1 again
            // as its parent.
            QSet<QString> childSeen = seen;
            s.shops.append(readStored(store, child, false, childSeen));
        }
    }
    // A parent chain that comes back to a shop already read ends there.
    if (const std::optional<objectbox::Shop> parent = storedShop(store, s.shopId); parent && !seen.contains(parent->uid))
        s.shop = readStored(store, *parent, false, seen);
    return s;
}

// Gives the shop together with its sub-shops; these arrive with their own photos, categories and
// types, but with their own shops lists empty.
Shop Shop::fromObjectBox(objectstore::Store &store, const objectbox::Shop &entity)
{
    QSet<QString> seen;
    return readStored(store, entity, true, seen);
}

// Leaves shops empty even when the entity lists sub-shop ids, which spares loading each of them.
// The parents are still followed.
Shop Shop::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Shop &entity)
{
    QSet<QString> seen;
    return readStored(store, entity, false, seen);
}
