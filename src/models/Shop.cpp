#include "models/Shop.h"

#include "core/Numbers.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/ShopType.h"
#include "models/support/RecordContext.h"
#include "models/support/Reduction.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;

namespace {

// The photo, document and category lists: a missing key reads as an empty
// list, while the text "null" (what the full form writes for an absent list)
// reads back as absent, so a cached shop keeps the difference.
template<class T> std::optional<QList<T>> nullableList(const JsonIn &in, JsonIn::Key key)
{
    if (!in.has(key))
        return QList<T>();
    return in.listOrNone<T>(key);
}

// The keys both forms open with: identity and contacts.
void writeIdentity(JsonOut &out, const Shop &s)
{
    out.whole(u"id", s.id)
        .text(u"currency_code", s.currencyCode)
        .text(u"slug", s.slug)
        .text(u"title", s.title)
        .text(u"description", s.description)
        .text(u"link", s.link)
        .text(u"youtube_link", s.youtubeLink)
        .text(u"youtube_channel", s.youtubeChannel)
        .text(u"phone", s.phone)
        .text(u"whatsapp", s.whatsapp)
        .text(u"facebook", s.facebook)
        .text(u"instagram", s.instagram)
        .text(u"image", s.image)
        .text(u"email", s.email);
}

// The keys both forms close with: summary notifications and the two-language texts.
void writeSummarySettings(JsonOut &out, const Shop &s)
{
    out.whole(u"week_summary_day", s.week_summary_day)
        .whole(u"month_summary_day", s.month_summary_day)
        .whole(u"nb_working_days", s.nb_working_days)
        .text(u"timezone", s.timezone)
        .text(u"month_summary_time", s.month_summary_time)
        .text(u"week_summary_time", s.week_summary_time)
        .text(u"daily_summary_time", s.daily_summary_time)
        .langMapText(u"label", s.label)
        .langMapText(u"about", s.about);
}

} // namespace

RECORD_VALUE_MEMBERS_DEFAULT(Shop);

Shop Shop::fromJson(const JsonIn &in)
{
    Shop s;
    s.id = in.wholeRequired(u"id");
    s.currencyCode = in.text(u"currency_code");
    s.slug = in.text(u"slug");
    s.title = in.text(u"title");
    s.description = in.text(u"description");
    s.link = in.text(u"link");
    s.youtubeLink = in.text(u"youtube_link");
    s.youtubeChannel = in.text(u"youtube_channel");
    s.phone = in.text(u"phone");
    s.whatsapp = in.text(u"whatsapp");
    s.facebook = in.text(u"facebook");
    s.instagram = in.text(u"instagram");
    s.image = in.text(u"image");
    s.email = in.text(u"email");
    s.photos = nullableList<Photo>(in, u"photos");
    s.documents = nullableList<Photo>(in, u"documents");
    s.categories = nullableList<Category>(in, u"categories");
    s.products = in.list<Product>(u"products");
    s.collections = in.list<Collection>(u"collections");
    // Only a "types" text that does not decode or read is absorbed: the
    // reduced form writes an id list there, which must not fail the shop.
    s.types = in.member(u"types").isString() ? in.list<ShopType>(u"types", ListRule::LogFailureAsEmpty)
                                             : in.list<ShopType>(u"types");
    s.days = in.list<Day>(u"days");
    s.shops = in.list<Shop>(u"shops");
    s.status = in.whole(u"status");
    s.userId = in.whole(u"user_id");
    s.stock = in.whole(u"stock", 1);
    s.stockIn = in.whole(u"stock_in");
    s.stockOut = in.whole(u"stock_out");
    s.minDelivery = in.wholeParsed(u"min_delivery", 1);
    s.maxDelivery = in.wholeParsed(u"max_delivery", 14);
    s.followed = in.whole(u"followed");
    s.followsCount = in.whole(u"follows_count");
    s.collectionsCount = in.whole(u"collections_count");
    s.productsCount = in.whole(u"products_count");
    s.orderProductsCount = in.wholeParsed(u"order_products_count");
    s.todayViews = in.decimalStat(u"today_views");
    s.weekViews = in.decimalStat(u"week_views");
    s.monthViews = in.decimalStat(u"month_views");
    s.yearViews = in.decimalStat(u"year_views");
    s.todaySales = in.decimalStat(u"today_sales");
    s.weekSales = in.decimalStat(u"week_sales");
    s.monthSales = in.decimalStat(u"month_sales");
    s.yearSales = in.decimalStat(u"year_sales");
    s.todayPurchases = in.decimalStat(u"today_purchases");
    s.weekPurchases = in.decimalStat(u"week_purchases");
    s.monthPurchases = in.decimalStat(u"month_purchases");
    s.yearPurchases = in.decimalStat(u"year_purchases");
    s.todayExpenses = in.decimalStat(u"today_expenses");
    s.weekExpenses = in.decimalStat(u"week_expenses");
    s.monthExpenses = in.decimalStat(u"month_expenses");
    s.yearExpenses = in.decimalStat(u"year_expenses");
    s.todayBatches = in.decimalStat(u"today_batches");
    s.weekBatches = in.decimalStat(u"week_batches");
    s.monthBatches = in.decimalStat(u"month_batches");
    s.yearBatches = in.decimalStat(u"year_batches");
    s.todayReturns = in.decimalStat(u"today_returns");
    s.weekReturns = in.decimalStat(u"week_returns");
    s.monthReturns = in.decimalStat(u"month_returns");
    s.yearReturns = in.decimalStat(u"year_returns");
    s.isNew = in.boolOrFalse(u"is_new");
    s.canContact = in.boolOrFalse(u"can_contact");
    s.autoValidate = in.flagNot0(u"auto_validate");
    s.showProfit = in.flagNot0(u"show_profit");
    s.address = in.text(u"address");
    s.longitude = in.coordOpt(u"longitude");
    s.latitude = in.coordOpt(u"latitude");
    s.rating = in.decimal(u"rating");
    s.reviewsCount = in.whole(u"reviews_count");
    s.receiptHeader = in.nested<Photo>(u"receipt_header");
    s.receiptFooter = in.nested<Photo>(u"receipt_footer");
    s.receiptFooterId = in.wholeOpt(u"receipt_footer_id");
    s.receiptHeaderId = in.wholeOpt(u"receipt_header_id");
    s.cityId = in.whole(u"city_id");
    s.city = in.nested<City>(u"city");
    s.countryId = in.whole(u"country_id");
    s.country = in.nested<Country>(u"country");
    s.quarterId = in.whole(u"quarter_id");
    s.quarter = in.nested<Quarter>(u"quarter");
    s.zoneId = in.whole(u"zone_id");
    s.zone = in.nested<Zone>(u"zone");
    s.shopId = in.whole(u"shop_id");
    s.shop = in.nested<Shop>(u"shop");
    s.locationId = in.whole(u"location_id");
    s.location = in.nested<Address>(u"location");
    s.price = in.decimal(u"price");
    s.costPrice = in.decimal(u"cost_price");
    s.stocksSum = in.decimalStat(u"stocks_sum");
    s.reduction = in.decimal(u"reduction");
    s.reductionType = in.text(u"reduction_type");
    s.sellingDescription = in.text(u"selling_description");
    s.sellId = in.whole(u"sell_id");
    s.phonesCount = in.whole(u"phones_count");
    s.whatsappsCount = in.whole(u"whatsapps_count");
    s.facebooksCount = in.whole(u"facebooks_count");
    s.instagramsCount = in.whole(u"instagrams_count");
    s.emailsCount = in.whole(u"emails_count");
    s.viewsCount = in.whole(u"views_count");
    s.promotionsCount = in.whole(u"promotions_count");
    s.warehousesCount = in.whole(u"warehouses_count");
    s.customersCount = in.whole(u"customers_count");
    s.purchasesCount = in.whole(u"purchases_count");
    s.expensesCount = in.whole(u"expenses_count");
    s.suppliersCount = in.whole(u"suppliers_count");
    s.prospectsCount = in.whole(u"prospects_count");
    s.leadsCount = in.whole(u"leads_count");
    s.suspendedCustomersCount = in.whole(u"suspended_customers_count");
    s.suspendedSuppliersCount = in.whole(u"suspended_suppliers_count");
    s.week_summary_day = in.whole(u"week_summary_day", 7);
    s.month_summary_day = in.whole(u"month_summary_day", 1);
    s.nb_working_days = in.whole(u"nb_working_days", 6);
    s.timezone = in.text(u"timezone");
    s.month_summary_time = in.text(u"month_summary_time");
    s.week_summary_time = in.text(u"week_summary_time");
    s.daily_summary_time = in.text(u"daily_summary_time");
    s.label = in.langMap(u"label", u"title");
    s.about = in.langMap(u"about", u"description");
    if (const std::optional<JsonIn> options = in.object(u"options"))
        s.options = options->toJson();
    // The server sends one pending count for both counters.
    s.pendingShippingsCount = in.whole(u"pending_deliveries_count");
    s.pendingDeliveriesCount = s.pendingShippingsCount;
    s.todayDeliveriesCount = in.whole(u"today_deliveries_count");
    s.upcomingDeliveriesCount = in.whole(u"upcoming_deliveries_count");
    s.completedDeliveriesCount = in.whole(u"completed_deliveries_count");
    s.delayedDeliveriesCount = in.whole(u"delayed_deliveries_count");
    s.cancelledDeliveriesCount = in.whole(u"cancelled_deliveries_count");
    return s;
}

Json Shop::toJson() const
{
    JsonOut out;
    writeIdentity(out, *this);
    out.listTextOrNull(u"photos", photos)
        .listTextOrNull(u"documents", documents)
        .listTextOrNull(u"categories", categories)
        .listText(u"products", products)
        .listText(u"collections", collections)
        .listText(u"types", types)
        .listText(u"days", days)
        .listText(u"shops", shops)
        .whole(u"status", status)
        .whole(u"user_id", userId)
        .whole(u"stock", stock)
        .whole(u"stock_in", stockIn)
        .whole(u"stock_out", stockOut)
        .whole(u"min_delivery", minDelivery)
        .whole(u"max_delivery", maxDelivery)
        .whole(u"followed", followed)
        .whole(u"follows_count", followsCount)
        .whole(u"collections_count", collectionsCount)
        .whole(u"products_count", productsCount)
        .whole(u"order_products_count", orderProductsCount)
        .decimal(u"today_views", todayViews)
        .decimal(u"week_views", weekViews)
        .decimal(u"month_views", monthViews)
        .decimal(u"year_views", yearViews)
        .decimal(u"today_sales", todaySales)
        .decimal(u"week_sales", weekSales)
        .decimal(u"month_sales", monthSales)
        .decimal(u"year_sales", yearSales)
        .decimal(u"today_purchases", todayPurchases)
        .decimal(u"week_purchases", weekPurchases)
        .decimal(u"month_purchases", monthPurchases)
        .decimal(u"year_purchases", yearPurchases)
        .decimal(u"today_expenses", todayExpenses)
        .decimal(u"week_expenses", weekExpenses)
        .decimal(u"month_expenses", monthExpenses)
        .decimal(u"year_expenses", yearExpenses)
        .decimal(u"today_batches", todayBatches)
        .decimal(u"week_batches", weekBatches)
        .decimal(u"month_batches", monthBatches)
        .decimal(u"year_batches", yearBatches)
        .decimal(u"today_returns", todayReturns)
        .decimal(u"week_returns", weekReturns)
        .decimal(u"month_returns", monthReturns)
        .decimal(u"year_returns", yearReturns)
        .boolean(u"is_new", isNew)
        .boolean(u"can_contact", canContact)
        .flag10(u"auto_validate", autoValidate)
        .flag10(u"show_profit", showProfit)
        .text(u"address", address)
        .decimalTextOrNullText(u"longitude", longitude)
        .decimalTextOrNullText(u"latitude", latitude)
        .decimalNumber(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .nested(u"receipt_header", receiptHeader)
        .nested(u"receipt_footer", receiptFooter)
        .wholeOpt(u"receipt_footer_id", receiptFooterId)
        .wholeOpt(u"receipt_header_id", receiptHeaderId)
        .wholeOpt(u"city_id", cityId)
        .nested(u"city", city)
        .wholeOpt(u"country_id", countryId)
        .nested(u"country", country)
        .wholeOpt(u"quarter_id", quarterId)
        .nested(u"quarter", quarter)
        .wholeOpt(u"zone_id", zoneId)
        .nested(u"zone", zone)
        .wholeOpt(u"shop_id", shopId)
        .nested(u"shop", shop)
        .wholeOpt(u"location_id", locationId)
        .nested(u"location", location)
        .decimal(u"price", price)
        .decimal(u"cost_price", costPrice)
        .decimal(u"stocks_sum", stocksSum)
        .decimal(u"reduction", reduction)
        .text(u"reduction_type", reductionType)
        .text(u"selling_description", sellingDescription)
        .whole(u"sell_id", sellId)
        .whole(u"phones_count", phonesCount)
        .whole(u"whatsapps_count", whatsappsCount)
        .whole(u"facebooks_count", facebooksCount)
        .whole(u"instagrams_count", instagramsCount)
        .whole(u"emails_count", emailsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"promotions_count", promotionsCount)
        .whole(u"warehouses_count", warehousesCount)
        .whole(u"customers_count", customersCount)
        .whole(u"purchases_count", purchasesCount)
        .whole(u"expenses_count", expensesCount)
        .whole(u"suppliers_count", suppliersCount)
        .whole(u"prospects_count", prospectsCount)
        .whole(u"leads_count", leadsCount)
        .whole(u"suspended_customers_count", suspendedCustomersCount)
        .whole(u"suspended_suppliers_count", suspendedSuppliersCount);
    writeSummarySettings(out, *this);
    return out.take();
}

Json Shop::toJsonSimple() const
{
    // Saved types travel as their ids, new ones as whole maps.
    Json typeIds = Json::array();
    QList<ShopType> unsavedTypes;
    for (const ShopType &type : types) {
        if (type.id)
            typeIds.append(Json(*type.id));
        else
            unsavedTypes.append(type);
    }

    JsonOut out;
    writeIdentity(out, *this);
    out.wholeOpt(u"receipt_footer_id", receiptFooterId)
        .wholeOpt(u"receipt_header_id", receiptHeaderId)
        .text(u"types", typeIds.dumpText())
        .listText(u"unsaved_types", unsavedTypes)
        .listText(u"days", days)
        .whole(u"status", status)
        .whole(u"user_id", userId)
        .whole(u"stock", stock)
        .whole(u"min_delivery", minDelivery)
        .whole(u"max_delivery", maxDelivery)
        .whole(u"followed", followed)
        .whole(u"follows_count", followsCount)
        .whole(u"collections_count", collectionsCount)
        .whole(u"products_count", productsCount)
        .whole(u"order_products_count", orderProductsCount)
        .boolean(u"is_new", isNew)
        .text(u"address", address)
        .decimalTextOrNullText(u"longitude", longitude)
        .decimalTextOrNullText(u"latitude", latitude)
        .decimal(u"rating", rating)
        .whole(u"reviews_count", reviewsCount)
        .flag10(u"show_profit", showProfit)
        .flag10(u"auto_validate", autoValidate)
        .wholeOpt(u"city_id", cityId)
        .wholeOpt(u"country_id", countryId)
        .wholeOpt(u"quarter_id", quarterId)
        .wholeOpt(u"zone_id", zoneId)
        .wholeOpt(u"shop_id", shopId)
        .wholeOpt(u"location_id", locationId)
        .nested(u"location", location)
        .decimal(u"price", price)
        .text(u"selling_description", sellingDescription)
        .whole(u"sell_id", sellId)
        .listTextOrNull(u"photos", photos)
        .listTextOrNull(u"documents", documents);
    writeSummarySettings(out, *this);
    return out.take();
}

QString Shop::getPhotoUrl() const
{
    if (!photos || photos->isEmpty())
        return QString();
    // A photo made in memory may have no address yet; callers want a text.
    return photos->first().url.value_or(QString());
}

bool Shop::canEdit() const
{
    const RecordContext &context = RecordContext::current();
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
    return canEdit() && RecordContext::current().can(u"add_admin"_s, u"Shop"_s);
}

QString Shop::getStatusText() const
{
    switch (status) {
    case 0:
        return translate(u"Unverified"_s);
    case 1:
        return translate(u"Verification"_s);
    case 2:
        return translate(u"Verified"_s);
    case -1:
        return translate(u"Suspended"_s);
    default:
        return translate(u"-"_s);
    }
}

double Shop::getPriceWithReduction() const
{
    return priceAfterReduction(price, reduction, reductionType);
}

double Shop::getReductionPercentage() const
{
    return reductionPercentage(price, reduction, reductionType);
}
