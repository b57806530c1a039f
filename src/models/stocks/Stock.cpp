/*
 * Moves a stock between three forms: JSON from and to the server, the entity in the local store,
 * and the values screens show. The field tables carry the plain fields for JSON and store alike,
 * while the stocked item, the times and the derived values are handled by hand around them.
 * Reading settles `stockableType` first, because it decides which of product, collection and
 * variant is filled, and the title, photo, price and currency getters later choose by the same
 * text. Reading from the store has three depths, so that a stock and the records that list it do
 * not load each other without end.
 */
#include "models/stocks/Stock.h"

#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Variant.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoredItem.h"
#include "platform/Log.h"

#include <QDebug>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;
using namespace record;

// Stands after the includes of the product, collection, variant, shop and branch models. The
// header only declares those types ahead, and here they are complete.
RECORD_VALUE_MEMBERS_DEFAULT(Stock);

namespace {

// The shop id of a stock read from the server: missing or null give 0, not none (only a stock made
// on the machine has none).
struct ShopIdOrZero
{
    std::optional<qint64> operator()(const JsonIn &in, Key k) const { return in.whole(k); }
};

using StockEntity = objectbox::Stock;
// The full form up to "stockable", which is written by hand between the two tables.
constexpr auto stockHead = FieldList {
    field<&Stock::id>(u"id", rd::Whole {}, RF),
    field<&Stock::status>(u"status", rd::Whole {}, RF).store<&StockEntity::status>(),
    field<&Stock::stockableType>(u"stockable_type", rd::Text {}, RF).store<&StockEntity::stockableType>(),
    field<&Stock::stockableId>(u"stockable_id", rd::Whole {}, RF).store<&StockEntity::stockableId>(),
    field<&Stock::level>(u"level", rd::Whole {}, RF).store<&StockEntity::level>(),
    field<&Stock::amount>(u"amount", rd::Whole {}, RF).store<&StockEntity::amount>(),
    field<&Stock::alertLevel>(u"alert_level", rd::Whole {}, RF).store<&StockEntity::alertLevel>(),
    field<&Stock::minLevel>(u"min_level", rd::Whole {}, RF).store<&StockEntity::minLevel>(),
    field<&Stock::maxLevel>(u"max_level", rd::Whole {}, RF).store<&StockEntity::maxLevel>(),
    field<&Stock::stockIn>(u"stock_in", rd::Whole {}, RF).store<&StockEntity::stockIn>(),
    field<&Stock::stockOut>(u"stock_out", rd::Whole {}, RF).store<&StockEntity::stockOut>(),
};
// The keys that follow "stockable" in the full form. In these tables a field with a `store`
// mapping is also copied to and from the entity; one without it, such as the id or the two times,
// needs its own line in both toObjectBox and stockFromStore.
constexpr auto stockTail = FieldList {
    field<&Stock::shopId>(u"shop_id", ShopIdOrZero {}, RF).store<&StockEntity::shopId>(),
    field<&Stock::locationCode>(u"location_code", rd::Text {}, RF).store<&StockEntity::locationCode>(),
    field<&Stock::warehouseCode>(u"warehouse_code", rd::Text {}, RF).store<&StockEntity::warehouseCode>(),
    field<&Stock::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&StockEntity::warehouseId>(),
    field<&Stock::sku>(u"sku", rd::Text {}, RF).store<&StockEntity::sku>(),
    field<&Stock::code>(u"code", rd::Text {}, RF).store<&StockEntity::code>(),
    field<&Stock::unsaved>(u"unsaved", rd::Whole {}, RF).store<&StockEntity::unsaved>(),
};
// After "pagination" and "shop"; the branch is read and never written.
constexpr auto stockEnd = FieldList {
    field<&Stock::shop>(u"shop", rd::Nested<Shop> {}, Read),
    field<&Stock::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
    field<&Stock::createdAt>(u"created_at", rd::Raw {}, RF),
    field<&Stock::updatedAt>(u"updated_at", rd::Raw {}, RF),
    field<&Stock::stockValue>(u"stock_value", rd::DecimalStat {}, RF).store<&StockEntity::stockValue>(),
    field<&Stock::unitCost>(u"unit_cost", rd::DecimalStat {}, RF).store<&StockEntity::unitCost>(),
    field<&Stock::fifoUnitCost>(u"fifo_unit_cost", rd::DecimalStat {}, RF)
        .store<&StockEntity::fifoUnitCost>(),
    field<&Stock::lifoUnitCost>(u"lifo_unit_cost", rd::DecimalStat {}, RF)
        .store<&StockEntity::lifoUnitCost>(),
    field<&Stock::wacUnitCost>(u"wac_unit_cost", rd::DecimalStat {}, RF).store<&StockEntity::wacUnitCost>(),
    field<&Stock::sales>(u"sales", rd::DecimalStat {}, RF).store<&StockEntity::sales>(),
    field<&Stock::batchItems>(u"batch_items", rd::ListOrEmpty<BatchProduct> {}, RF),
    field<&Stock::trackables>(u"trackables", rd::ListOrEmpty<Trackable> {}, RF),
};
// The flat server form: every value as text.
constexpr auto stockServer = FieldList {
    field<&Stock::id>(u"id", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::status>(u"status", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::level>(u"level", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::amount>(u"amount", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::minLevel>(u"min_level", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::maxLevel>(u"max_level", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::alertLevel>(u"alert_level", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::stockableId>(u"stockable_id", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::stockableType>(u"stockable_type", rd::Text {}, Server),
    field<&Stock::shopId>(u"shop_id", ShopIdOrZero {}, Server).writes(wr::WholeText {}),
    field<&Stock::locationCode>(u"location_code", rd::Text {}, Server),
    field<&Stock::warehouseCode>(u"warehouse_code", rd::Text {}, Server),
    field<&Stock::warehouseId>(u"warehouse_id", rd::Whole {}, Server).writes(wr::WholeText {}),
    field<&Stock::unitCost>(u"unit_cost", rd::DecimalStat {}, Server),
    field<&Stock::fifoUnitCost>(u"fifo_unit_cost", rd::DecimalStat {}, Server),
    field<&Stock::lifoUnitCost>(u"lifo_unit_cost", rd::DecimalStat {}, Server),
    field<&Stock::wacUnitCost>(u"wac_unit_cost", rd::DecimalStat {}, Server),
    field<&Stock::sku>(u"sku", rd::Text {}, Server),
    field<&Stock::code>(u"code", rd::Text {}, Server),
};

// The separator stays even when a part is empty: code "A1" with SKU "77" gives "A1 - 77", and with
// no SKU "A1 - ".
QString codeAndSku(const Stock &s)
{
    return s.code + u" - "_s + s.sku;
}

// How far a read from the store follows links. Simple stops at the shop and branch, WithItem adds
// the stocked item, and Full also adds the supply lines and assets.
enum class StockDepth { Simple, WithItem, Full };

Stock stockFromStore(objectstore::Store &store, const objectbox::Stock &entity, StockDepth depth)
{
    Stock s;
    // The id has no store mapping in the tables, so it comes from the entity's key, the
    // counterpart of storeKeyOf in toObjectBox.
    s.id = idOfStoreKey(entity.uid);
    fromStore(entity, s, stockHead);
    fromStore(entity, s, stockTail);
    fromStore(entity, s, stockEnd);
    s.createdAt = heldTimeOf(entity.createdAt);
    s.updatedAt = heldTimeOf(entity.updatedAt);
    // Both lookups use ids that the tables have just filled, so they must stay below the fromStore
    // calls. A stock without a shop id looks up 0.
    s.shop = storedShopOf(store, s.shopId.value_or(0));
    s.warehouse = storedWarehouseOf(store, s.warehouseId);
    // Leaves the item null and both lists unset. On such a stock getPrice gives 0 and a product's
    // title falls back to its code and SKU.
    if (depth == StockDepth::Simple)
        return s;
    if (depth == StockDepth::Full) {
        // The lines read here do not read this stock again.
        s.batchItems = readEach<BatchProduct>(storedByIds<objectbox::BatchProduct>(store, entity.batchItems),
            [&](const objectbox::BatchProduct &e) { return BatchProduct::fromObjectBox(store, e, false); });
        s.trackables = readEach<Trackable>(storedByIds<objectbox::Trackable>(store, entity.trackables),
            [&](const objectbox::Trackable &e) { return Trackable::fromObjectBox(store, e); });
    }
    // Needs the type and id copied from the entity above to know which item to read and into which
    // of the three members.
    readStoredItem(store, s.stockableType, s.stockableId, s.product, s.collection, s.variant);
    return s;
}

QString photoAddress(const Nullable<Photo> &photo, bool thumbnail)
{
    if (!photo)
        return {};
    // The address itself is optional too, so a photo without the wanted size gives the empty text,
    // just as no photo does.
    return (thumbnail ? photo->thumbnail : photo->url).value_or(QString());
}

} // namespace

Stock Stock::fromJson(const JsonIn &in)
{
    Stock s;
    readFields(s, in, stockHead);
    readFields(s, in, stockTail);
    readFields(s, in, stockEnd);
    // Comes after the tables because the type read by stockHead tells how to parse the object.
    // With a type other than these three, the item is not read and all three members stay null.
    if (in.has(u"stockable")) {
        if (s.stockableType == u"product")
            s.product = in.nested<Product>(u"stockable");
        else if (s.stockableType == u"collection")
            s.collection = in.nested<Collection>(u"stockable");
        else if (s.stockableType == u"variant")
            s.variant = in.nested<Variant>(u"stockable");
    }
    return s;
}

Json Stock::toJson() const
{
    JsonOut out;
    writeFields(out, *this, stockHead, Full);
    // Mirrors the choice made in fromJson. Any other type still writes the key, with an empty
    // object.
    if (stockableType == u"product")
        out.nested(u"stockable", product);
    else if (stockableType == u"collection")
        out.nested(u"stockable", collection);
    else if (stockableType == u"variant")
        out.nested(u"stockable", variant);
    else
        out.json(u"stockable", Json::object());
    writeFields(out, *this, stockTail, Full);
    out.null(u"pagination");
    // Written by hand because stockEnd marks the shop as read only, as it does the branch, which
    // is left out altogether.
    out.nested(u"shop", shop);
    writeFields(out, *this, stockEnd, Full);
    return out.take();
}

Json Stock::toServerJson() const
{
    // Leaves out the nested item, shop, supply lines and assets, and also the stock value, sales,
    // units in and out, times and the unsaved mark.
    return writeFields(*this, stockServer, Server);
}

objectbox::Stock Stock::toObjectBox(objectstore::Store &store) const
{
    StockEntity e;
    e.uid = storeKeyOf(id);
    // ObjectBox inserts an object whose id is 0 and overwrites one whose id exists, so an earlier
    // copy's id has to be in the entity before the put. The key is set first because it identifies
    // that copy.
    reuseStoreId(store, e);
    toStore(*this, e, stockHead);
    toStore(*this, e, stockTail);
    toStore(*this, e, stockEnd);
    // Derived afresh at each save, since the stock itself holds neither this nor the search text.
    // Level 3 with alert level 5 is stored as "LOW".
    e.levelState = levelState();
    // The text includes the title, so it depends on the item being loaded. A product "Tea" with
    // code "A1" and SKU "77" gives "A1 - 77 Tea"; with the product absent, the title falls back
    // and the text becomes "A1 - 77 A1 - 77".
    e.indexes = getIndexes();
    // A missing or unreadable creation time is stored as the moment of this save.
    e.createdAt = createdDate();
    // A time that does not parse is not kept: the stock itself matters more than its date.
    e.updatedAt = storedTimeOrNone(updatedAt);
    // The entity keeps only the ids of both lists. The assets themselves are put further down, but
    // the supply lines are not put by this method.
    e.batchItems = idsOf(batchItems);
    e.trackables = idsOf(trackables);
    qCDebug(lcModels, "saving stock");
    try {
        store.box<StockEntity>().put(e);
    } catch (const std::exception &failure) {
        // Nobody waits on this write: the stock stays in memory and the next save tries again.
        qCWarning(lcModels) << "The stock could not be stored:" << failure.what();
        // Returns before the branch and assets are put, so they are written only after the stock
        // itself was.
        return e;
    }
    if (warehouse)
        warehouse->toObjectBox(store);
    // An absent list counts as an empty one. The loop keeps the list that value_or returns alive
    // until it ends.
    for (const Trackable &asset : trackables.value_or(QList<Trackable>()))
        asset.toObjectBox(store);
    return e;
}

Stock Stock::fromObjectBox(objectstore::Store &store, const objectbox::Stock &entity)
{
    return stockFromStore(store, entity, StockDepth::Full);
}

Stock Stock::fromObjectBoxForTrackables(objectstore::Store &store, const objectbox::Stock &entity)
{
    return stockFromStore(store, entity, StockDepth::WithItem);
}

Stock Stock::fromObjectBoxSimple(objectstore::Store &store, const objectbox::Stock &entity)
{
    return stockFromStore(store, entity, StockDepth::Simple);
}

QList<Stock> Stock::listFromObjectBox(objectstore::Store &store, const QList<qint64> &ids)
{
    QList<Stock> stocks;
    for (const qint64 id : ids) {
        // Looks up by the id written as text. A repeated id gives a repeated stock: for 5, 9, 5
        // with 9 not stored, the result holds stock 5 twice.
        if (const auto found = storedByKey<StockEntity>(store, QString::number(id)))
            stocks.append(fromObjectBoxSimple(store, *found));
    }
    return stocks;
}

QString Stock::levelStateOf(qint64 level, qint64 alertLevel)
{
    // Tested before the alert level, so that 0 and negative levels are "OUT" and not "LOW". With
    // alert level 5, level 0 is "OUT", 4 is "LOW" and 5 is "IN". Levels are whole, so "LOW" needs
    // an alert level of at least 2.
    if (level <= 0)
        return u"OUT"_s;
    if (level < alertLevel)
        return u"LOW"_s;
    return u"IN"_s;
}

QString Stock::levelState() const
{
    return levelStateOf(level, alertLevel);
}

QString Stock::getTitle() const
{
    if (stockableType == u"product" && product && !product->title.isEmpty())
        return product->title;
    if (stockableType == u"collection" && collection && !collection->title.isEmpty())
        return collection->title;
    // Unlike the two cases above, this one returns whatever it finds: a missing variant or product
    // leaves its side of the separator empty, and the code and SKU are not used.
    if (stockableType == u"variant") {
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return productTitle + u" - "_s + (variant ? variant->getName() : QString());
    }
    return codeAndSku(*this);
}

bool Stock::matchesSearch(const QString &text) const
{
    if (text.isEmpty())
        return true;
    const QString wanted = text.toLower();
    const QString title = getTitle().toLower();
    const QString lowCode = code.toLower();
    const QString lowSku = sku.toLower();
    // Answers an exact hit without splitting the text; the word test below would accept it as
    // well.
    if (title == wanted || lowCode == wanted || lowSku == wanted)
        return true;
    // Each word may be found in a different field, so "tea a1" matches title "Tea" with code "A1".
    // Two spaces in a row give an empty word, which every text contains, so extra spaces do not
    // narrow the search.
    const QStringList words = wanted.split(u' ');
    const bool everyWord = std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return title.contains(word) || lowCode.contains(word) || lowSku.contains(word);
    });
    if (everyWord)
        return true;
    // An asset's code must equal the whole text; part of it is not enough, and assets with another
    // status than unsold are passed over.
    if (trackables)
        for (const Trackable &asset : *trackables)
            if (asset.status == TrackableStatus::Unsold && asset.code.toLower() == wanted)
                return true;
    return false;
}

QVariantList Stock::assets() const
{
    QVariantList out;
    if (trackables)
        for (const Trackable &asset : *trackables)
            out.append(QVariant::fromValue(asset));
    return out;
}

QString Stock::branchCode() const
{
    // Prefers the loaded branch record and falls back to the stock's own text when there is no
    // record or its code is empty.
    return warehouse && !warehouse->code.isEmpty() ? warehouse->code : warehouseCode;
}

bool Stock::isService() const
{
    // Looks at `product` alone, so a stock whose item is a variant or collection gives false.
    return product && product->isService;
}

QString Stock::getTitleReverse() const
{
    // Only a variant has two parts to swap: name "Red" of product "Shirt" gives "Red - Shirt",
    // where getTitle gives "Shirt - Red".
    if (stockableType == u"variant") {
        const QString productTitle = variant && variant->product ? variant->product->title : QString();
        return (variant ? variant->getName() : QString()) + u" - "_s + productTitle;
    }
    return getTitle();
}

QString Stock::getPhoto() const
{
    if (stockableType == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (stockableType == u"collection")
        return collection ? collection->getChildPhotoUrl() : QString();
    if (stockableType == u"variant")
        return variant ? photoAddress(variant->photo, false) : QString();
    if (stockableType == u"shop")
        return {};
    // For any other type the result is a marker and not an address: type "bundle" with id 7 gives
    // "#bundle-7". Callers must be ready for both.
    return u'#' + stockableType + u'-' + QString::number(stockableId);
}

QString Stock::getThumbnail() const
{
    if (stockableType == u"product")
        return product ? product->getThumbnailUrl() : QString();
    if (stockableType == u"collection")
        return collection ? collection->getChildThumbnailUrl() : QString();
    if (stockableType == u"variant")
        return variant ? photoAddress(variant->photo, true) : QString();
    if (stockableType == u"shop")
        return {};
    // The same marker as in getPhoto, so the two change together.
    return u'#' + stockableType + u'-' + QString::number(stockableId);
}

// The price after reduction. A result of 0 can also mean that the item is not loaded or the type
// is another one, so it does not prove a price of zero.
double Stock::getPrice() const
{
    if (stockableType == u"product")
        return product ? product->getPriceWithReduction() : 0;
    if (stockableType == u"collection")
        return collection ? collection->getPriceWithReduction() : 0;
    if (stockableType == u"variant")
        return variant ? variant->getPriceWithReduction() : 0;
    return 0;
}

// Reads the item's plain price, before the reduction getPrice applies, with the same fallback to
// 0.
double Stock::getOriginalPrice() const
{
    if (stockableType == u"product")
        return product ? product->price : 0;
    if (stockableType == u"collection")
        return collection ? collection->price : 0;
    if (stockableType == u"variant")
        return variant ? variant->price : 0;
    return 0;
}

QString Stock::getCurrency() const
{
    if (stockableType == u"product")
        return product ? product->currencyCode : QString();
    if (stockableType == u"collection")
        return collection ? collection->currencyCode : QString();
    if (stockableType == u"variant")
        return variant ? variant->currencyCode : QString();
    return {};
}

QDateTime Stock::createdDate() const
{
    // Falls back to the current time, so without a readable creation time two calls can give
    // different results. toObjectBox relies on this to always have a date to store.
    return heldTimeOrNow(createdAt);
}

QDateTime Stock::updatedDate() const
{
    return heldTimeOrNow(updatedAt);
}

QString Stock::getIndexes() const
{
    // Built from the current fields at each call; the stored copy follows only when the stock is
    // saved again.
    return codeAndSku(*this) + u' ' + getTitle();
}

#include "moc_Stock.cpp"
