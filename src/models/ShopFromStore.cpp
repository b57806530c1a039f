#include "models/ShopFromStore.h"

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "models/Shop.h"

namespace objectbox {

namespace {
// A stored two-language map; none or unreadable gives the map of the
// fallback text in both languages.
Json mapOf(const std::optional<QString> &text, const QString &fallback)
{
    if (text && !text->isEmpty()) {
        try {
            Json map = Json::parse(text->toUtf8());
            if (map.isObject())
                return map;
        } catch (const JsonError &) {
        }
    }
    Json map = Json::object();
    map.set(u"en", Json(fallback));
    map.set(u"fr", Json(fallback));
    return map;
}
} // namespace

::Shop shopFromObjectBox(const Shop &e)
{
    ::Shop s;
    // The uid is the server id as text.
    s.id = e.uid.toLongLong();
    s.currencyCode = e.currencyCode;
    s.title = e.title;
    s.description = e.description;
    s.link = e.link;
    s.youtubeLink = e.youtubeLink;
    s.youtubeChannel = e.youtubeChannel;
    s.phone = e.phone;
    s.whatsapp = e.whatsapp;
    s.facebook = e.facebook;
    s.instagram = e.instagram;
    s.email = e.email;
    s.phonesCount = e.phonesCount;
    s.whatsappsCount = e.whatsappsCount;
    s.facebooksCount = e.facebooksCount;
    s.instagramsCount = e.instagramsCount;
    s.emailsCount = e.emailsCount;
    s.viewsCount = e.viewsCount;
    s.image = e.image;
    s.address = e.address;
    s.latitude = e.latitude;
    s.longitude = e.longitude;
    s.price = e.price;
    s.reduction = e.reduction;
    s.costPrice = e.costPrice;
    s.reductionType = e.reductionType;
    s.timezone = e.timezone;
    s.daily_summary_time = e.daily_summary_time;
    s.week_summary_time = e.week_summary_time;
    s.month_summary_time = e.month_summary_time;
    s.week_summary_day = e.week_summary_day;
    s.month_summary_day = e.month_summary_day;
    s.nb_working_days = e.nb_working_days;
    s.stock = e.stock;
    s.sellingDescription = e.sellingDescription;
    s.status = e.status;
    s.userId = e.userId;
    s.sellId = e.sellId;
    s.collectionsCount = e.collectionsCount;
    s.isNew = e.isNew;
    s.canContact = e.canContact;
    s.showProfit = e.showProfit;
    s.rating = e.rating;
    s.productsCount = e.productsCount;
    s.orderProductsCount = e.orderProductsCount;
    s.stocksSum = e.stocksSum;
    s.todayViews = e.todayViews;
    s.weekViews = e.weekViews;
    s.monthViews = e.monthViews;
    s.yearViews = e.yearViews;
    s.todaySales = e.todaySales;
    s.weekSales = e.weekSales;
    s.monthSales = e.monthSales;
    s.yearSales = e.yearSales;
    s.todayPurchases = e.todayPurchases;
    s.weekPurchases = e.weekPurchases;
    s.monthPurchases = e.monthPurchases;
    s.yearPurchases = e.yearPurchases;
    s.todayExpenses = e.todayExpenses;
    s.weekExpenses = e.weekExpenses;
    s.monthExpenses = e.monthExpenses;
    s.yearExpenses = e.yearExpenses;
    s.todayBatches = e.todayBatches;
    s.weekBatches = e.weekBatches;
    s.monthBatches = e.monthBatches;
    s.yearBatches = e.yearBatches;
    s.stockIn = e.stockIn;
    s.stockOut = e.stockOut;
    s.reviewsCount = e.reviewsCount;
    s.pendingShippingsCount = e.pendingShippingsCount;
    s.customersCount = e.customersCount;
    s.suppliersCount = e.suppliersCount;
    s.expensesCount = e.expensesCount;
    s.purchasesCount = e.purchasesCount;
    s.leadsCount = e.leadsCount;
    s.prospectsCount = e.prospectsCount;
    s.suspendedCustomersCount = e.suspendedCustomersCount;
    s.suspendedSuppliersCount = e.suspendedSuppliersCount;
    s.minDelivery = e.minDelivery;
    s.maxDelivery = e.maxDelivery;
    s.receiptHeaderId = e.receiptHeaderId;
    s.receiptFooterId = e.receiptFooterId;
    s.cityId = e.cityId;
    s.countryId = e.countryId;
    s.quarterId = e.quarterId;
    s.zoneId = e.zoneId;
    s.locationId = e.locationId;
    s.shopId = e.shopId;
    s.warehousesCount = e.warehousesCount;
    s.promotionsCount = e.promotionsCount;
    s.todayReturns = e.todayReturns;
    s.weekReturns = e.weekReturns;
    s.monthReturns = e.monthReturns;
    s.yearReturns = e.yearReturns;
    s.todayDeliveriesCount = e.todayDeliveriesCount;
    s.pendingDeliveriesCount = e.pendingDeliveriesCount;
    s.upcomingDeliveriesCount = e.upcomingDeliveriesCount;
    s.completedDeliveriesCount = e.completedDeliveriesCount;
    s.delayedDeliveriesCount = e.delayedDeliveriesCount;
    s.cancelledDeliveriesCount = e.cancelledDeliveriesCount;
    s.autoValidate = e.autoValidate;
    s.followed = e.followed;
    s.followsCount = e.followsCount;
    s.slug = e.slug;
    s.label = mapOf(e.label, e.title);
    s.about = mapOf(e.about, e.description);
    return s;
}

} // namespace objectbox
