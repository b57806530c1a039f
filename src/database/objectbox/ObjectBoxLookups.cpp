// The lookups: a shop's reference lists, stocks by code, countries, one
// record by key, records by id list and lines by reference.

#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/ObjectBoxSupport.h"
#include "database/objectbox/StaffStore.h"

namespace objectbox {

using objectstore::Condition;

namespace {

// Records with shop id 0 belong to no single shop and are shown to every shop that asks. For shop
// 7 the condition matches records with shop id 7 or 0, while records of shop 8 stay out.
template<typename Props> Condition ownOrShared(std::int64_t shopId)
{
    return Props::shopId.equals(shopId) || Props::shopId.equals(0);
}

// Runs on the calling thread and sets no order, so when several entities match, the store decides
// which one comes back. Callers that need one particular record must pass a condition narrow
// enough to match only that one. No match gives an empty optional.
template<typename T> std::optional<T> firstOf(const objectstore::Box<T> &box, Condition condition)
{
    return box.query(std::move(condition)).findFirst();
}

// Reads every match at once on the calling thread, with no page limit and no order set. Lists that
// may grow long go through the paged functions instead.
template<typename T> std::vector<T> allOf(const objectstore::Box<T> &box, Condition condition)
{
    return box.query(std::move(condition)).find();
}

// Every entity whose text key is one of `keys`, each once, in store order.
template<typename T, typename Handle>
std::vector<T> keyedBy(const objectstore::Box<T> &box, const Handle &key, const QStringList &keys)
{
    // No keys means no records here, the opposite of the paged filters, where an empty list leaves
    // the field unrestricted.
    if (keys.isEmpty())
        return {};
    // Keys without a record are simply missing from the result, so it can be shorter than `keys`
    // and its positions do not line up with them. A caller has to pair records with keys by
    // reading the key field.
    return allOf(box, key.oneOf(keys, Qt::CaseSensitive));
}

// The code may stand in either of two fields, the stock's own code or its sku, and must match in
// full and in case. The level test hides used-up stock: a code whose only stock has level 0 is
// reported as not found.
Condition stockByCode(std::int64_t shopId, const QString &code)
{
    return Condition::all({ Stock_::shopId.equals(shopId), Stock_::level.greaterThan(0),
        Stock_::code.equals(code, Qt::CaseSensitive) || Stock_::sku.equals(code, Qt::CaseSensitive) });
}

// The reference picks the document, and type with type id picks the item on it. The type has to be
// part of the match because the id is only a number: id 5 of one type and id 5 of another are
// different items.
template<typename Props>
Condition lineOfItem(const QString &reference, const QString &type, std::int64_t typeId)
{
    return Condition::all({ Props::reference.equals(reference, Qt::CaseSensitive),
        Props::type.equals(type, Qt::CaseSensitive), Props::typeId.equals(typeId) });
}

} // namespace

// ---- Reference lists -------------------------------------------------------

std::vector<Feature> ObjectBox::getFeaturesByShop(std::int64_t shopId) const
{
    return allOf(featureBox, ownOrShared<Feature_>(shopId));
}

std::vector<Attribute> ObjectBox::getAttributesByShop(std::int64_t shopId) const
{
    return allOf(attributeBox, ownOrShared<Attribute_>(shopId));
}

std::vector<Category> ObjectBox::getCategoriesByShop(std::int64_t shopId) const
{
    return allOf(categoryBox, ownOrShared<Category_>(shopId));
}

std::vector<ExpenseCategory> ObjectBox::getExpenseCategories(std::int64_t shopId) const
{
    return allOf(expenseCategoryBox, ownOrShared<ExpenseCategory_>(shopId));
}

std::vector<Campaign> ObjectBox::getCampaignsByShop(std::int64_t shopId) const
{
    return allOf(campaignBox, ownOrShared<Campaign_>(shopId));
}

std::vector<Medium> ObjectBox::getMediumsByShop(std::int64_t shopId) const
{
    return allOf(mediumBox, ownOrShared<Medium_>(shopId));
}

std::vector<Source> ObjectBox::getSourcesByShop(std::int64_t shopId) const
{
    return allOf(sourceBox, ownOrShared<Source_>(shopId));
}

std::vector<Warehouse> ObjectBox::getWarehouses(std::int64_t shopId) const
{
    // This list does not use ownOrShared as its neighbours do, so a change to the rule for shop id
    // 0 made there does not reach warehouses.
    return getShopWarehouses(*store, shopId);
}

QCoro::Task<std::vector<Administrator>> ObjectBox::getAdministrators(std::int64_t shopId) const
{
    // Matches the shop's own id only, without the shared records of shop id 0. It is also the one
    // lookup here that hands back a task, so the caller has to await it.
    return administratorBox.query(Administrator_::shopId.equals(shopId)).findAsync();
}

std::optional<Stock> ObjectBox::getStockByShopSKUAndWarehouse(
    std::int64_t shopId, const QString &code, const QList<qint64> &warehouses) const
{
    // An empty branch list keeps no stock: "in none of these branches".
    const std::vector<std::int64_t> ids = support::storeIds(warehouses);
    // The span only points into `ids`, so that vector has to stay a named local that lives until
    // the query has run. Passing the converted list as a temporary would not guarantee that.
    const Condition inBranches = Stock_::warehouseId.oneOf(std::span<const std::int64_t>(ids));
    return firstOf(stockBox, stockByCode(shopId, code) && inBranches);
}

// No branch is considered: if branches 3 and 5 both hold the code with a level above 0, either
// stock may come back. Use the variant with a warehouse list when the branch matters.
std::optional<Stock> ObjectBox::getStockByShopAndSKU(std::int64_t shopId, const QString &code) const
{
    return firstOf(stockBox, stockByCode(shopId, code));
}

std::optional<Country> ObjectBox::getCountry(std::int64_t uid) const
{
    // A country's uid is compared as a number, whereas the lookups generated further down compare
    // uid as text.
    return firstOf(countryBox, Country_::uid.equals(uid));
}

std::optional<Country> ObjectBox::getCountryFromCode(const QString &code) const
{
    // The case must agree, so a code stored as "FR" is not found by "fr".
    return firstOf(countryBox, Country_::code.equals(code, Qt::CaseSensitive));
}

// ---- One record by key -------------------------------------------------------

#define QUORVEL_LOOKUP_BY_TEXT(Name, Kind, BoxField, Key)                                                    \
    std::optional<Kind> ObjectBox::Name(const QString &value) const                                          \
    {                                                                                                        \
        return firstOf(BoxField, Kind##_::Key.equals(value, Qt::CaseSensitive));                             \
    }

// Each line expands to one member function, and the macro pastes an underscore to the kind to
// reach its properties. The first becomes getAddress, which returns firstOf(addressBox,
// Address_::uid.equals(value, Qt::CaseSensitive)). Most kinds are keyed by uid; orders,
// deliveries, batches and purchases use reference, and expenses use reference_number. A new line
// here also needs its declaration in the class.
QUORVEL_LOOKUP_BY_TEXT(getAddress, Address, addressBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getAttribute, Attribute, attributeBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getAttributeValue, AttributeValue, attributeValueBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getCampaign, Campaign, campaignBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getCategory, Category, categoryBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getCity, City, cityBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getCollection, Collection, collectionBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getCustomer, Customer, customerBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getExpenseCategory, ExpenseCategory, expenseCategoryBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getFeature, Feature, featureBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getFeatureValue, FeatureValue, featureValueBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getFeed, Feed, feedBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getGuest, Guest, guestBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getMedium, Medium, mediumBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPayment, Payment, paymentBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPhoto, Photo, photoBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPoint, Point, pointBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getProduct, Product, productBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPromotion, Promotion, promotionBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPromotionItem, PromotionItem, promotionItemBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getQuarter, Quarter, quarterBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getReceiver, Receiver, receiverBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getRelay, Relay, relayBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getRide, Ride, rideBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getSell, Sell, sellBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getShopType, ShopType, shopTypeBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getSource, Source, sourceBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getStock, Stock, stockBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getSupplier, Supplier, supplierBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getTrackable, Trackable, trackableBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getUser, User, userBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getVariant, Variant, variantBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getZone, Zone, zoneBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getReturn, Return, returnBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getOrderProductWithId, OrderProduct, orderProductBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getPurchaseProductWithId, PurchaseProduct, purchaseProductBox, uid)
QUORVEL_LOOKUP_BY_TEXT(getOrder, SaleOrder, orderBox, reference)
QUORVEL_LOOKUP_BY_TEXT(getDelivery, Delivery, deliveryBox, reference)
QUORVEL_LOOKUP_BY_TEXT(getBatch, Batch, batchBox, reference)
QUORVEL_LOOKUP_BY_TEXT(getPurchase, Purchase, purchaseBox, reference)
QUORVEL_LOOKUP_BY_TEXT(getExpense, Expense, expenseBox, reference_number)

#undef QUORVEL_LOOKUP_BY_TEXT

// The staff sign-in already looks shops and branches up; one rule for both.
std::optional<Shop> ObjectBox::getShop(const QString &uid) const
{
    // The namespace must be spelled out. Inside the class the plain name finds the member getShop
    // first, which takes no store, and the call would not compile.
    return objectbox::getShop(*store, uid);
}

std::optional<Warehouse> ObjectBox::getWarehouse(const QString &uid) const
{
    return objectbox::getWarehouse(*store, uid);
}

// Finds the line an item already has on an order. With stock 12 given, a line matches if it
// carries stock 12, or if it has the same type, type id and warehouse whatever its stock. With
// stock 0 only the second test remains.
std::optional<OrderProduct> ObjectBox::getOrderProduct(const QString &reference, const QString &type,
    std::int64_t typeId, std::int64_t stockId, std::int64_t warehouseId) const
{
    // Lines without a stock carry stock id 0; matching on it would make any
    // two of them one line.
    const Condition sameItemAndBranch = Condition::all({ OrderProduct_::type.equals(type, Qt::CaseSensitive),
        OrderProduct_::typeId.equals(typeId), OrderProduct_::warehouseId.equals(warehouseId) });
    // The branch is part of the item test, so the same product sold from warehouse 3 and from
    // warehouse 5 makes two lines.
    const Condition sameLine
        = stockId != 0 ? (OrderProduct_::stockId.equals(stockId) || sameItemAndBranch) : sameItemAndBranch;
    // The reference is joined outside the alternatives, so neither of them can reach a line of
    // another order. If one line matches by stock and another by item, neither has priority and
    // the first found is returned.
    return firstOf(
        orderProductBox, OrderProduct_::reference.equals(reference, Qt::CaseSensitive) && sameLine);
}

std::optional<DeliveryProduct> ObjectBox::getDeliveryProduct(
    const QString &reference, const QString &type, std::int64_t typeId) const
{
    // Unlike order lines, these are matched without stock or warehouse, and the same holds for
    // return, batch and purchase lines below. If a document holds one item on two lines, only the
    // first found comes back.
    return firstOf(deliveryProductBox, lineOfItem<DeliveryProduct_>(reference, type, typeId));
}

std::optional<ReturnProduct> ObjectBox::getReturnProduct(
    const QString &reference, const QString &type, std::int64_t typeId) const
{
    return firstOf(returnProductBox, lineOfItem<ReturnProduct_>(reference, type, typeId));
}

std::optional<BatchProduct> ObjectBox::getBatchProduct(
    const QString &reference, const QString &type, std::int64_t typeId) const
{
    return firstOf(batchProductBox, lineOfItem<BatchProduct_>(reference, type, typeId));
}

std::optional<PurchaseProduct> ObjectBox::getPurchaseProduct(
    const QString &reference, const QString &type, std::int64_t typeId) const
{
    return firstOf(purchaseProductBox, lineOfItem<PurchaseProduct_>(reference, type, typeId));
}

std::optional<ProductFeatureValue> ObjectBox::getProductFeatureValueType(
    const QString &type, std::int64_t typeId) const
{
    // The feature itself is not part of the match. An item with several feature values therefore
    // yields just one of them, whichever the store finds first.
    return firstOf(productFeatureValueBox,
        ProductFeatureValue_::type.equals(type, Qt::CaseSensitive)
            && ProductFeatureValue_::typeId.equals(typeId));
}

std::optional<ProductAttributeValue> ObjectBox::getProductAttributeValueType(
    std::int64_t attributeId, std::int64_t productId, std::int64_t variantId) const
{
    // All three ids must agree, so the values of two variants of one product are kept apart. The
    // variant id is compared as given, 0 included, and never treated as "any variant".
    return firstOf(productAttributeValueBox,
        Condition::all({ ProductAttributeValue_::attributeId.equals(attributeId),
            ProductAttributeValue_::productId.equals(productId),
            ProductAttributeValue_::variantId.equals(variantId) }));
}

std::optional<ProductCollectionVariant> ObjectBox::getProductCollectionVariant(
    std::int64_t collectionId, std::int64_t productId) const
{
    // No variant id is asked for: the collection and the product alone decide, and the first such
    // entry is returned.
    return firstOf(productCollectionVariantBox,
        ProductCollectionVariant_::collectionId.equals(collectionId)
            && ProductCollectionVariant_::productId.equals(productId));
}

// ---- Records by id list ------------------------------------------------------

#define QUORVEL_LOOKUP_BY_LIST(Name, Kind, BoxField, Key)                                                    \
    std::vector<Kind> ObjectBox::Name(const QStringList &values) const                                       \
    {                                                                                                        \
        return keyedBy(BoxField, Kind##_::Key, values);                                                      \
    }

// These expand as the single lookups do, but through keyedBy, so an empty list gives an empty
// result. The last two do not go by uid: getUnsavedPhotos matches the path and getPhotosByName the
// name. Several photos may share such a value, and then all of them are returned, making the
// result longer than the list.
QUORVEL_LOOKUP_BY_LIST(getAddresses, Address, addressBox, uid)
QUORVEL_LOOKUP_BY_LIST(getAttributes, Attribute, attributeBox, uid)
QUORVEL_LOOKUP_BY_LIST(getCategories, Category, categoryBox, uid)
QUORVEL_LOOKUP_BY_LIST(getCities, City, cityBox, uid)
QUORVEL_LOOKUP_BY_LIST(getCollections, Collection, collectionBox, uid)
QUORVEL_LOOKUP_BY_LIST(getDiscounts, Discount, discountBox, uid)
QUORVEL_LOOKUP_BY_LIST(getFeatures, Feature, featureBox, uid)
QUORVEL_LOOKUP_BY_LIST(getPayments, Payment, paymentBox, uid)
QUORVEL_LOOKUP_BY_LIST(getPhotos, Photo, photoBox, uid)
QUORVEL_LOOKUP_BY_LIST(getPoints, Point, pointBox, uid)
QUORVEL_LOOKUP_BY_LIST(getProducts, Product, productBox, uid)
QUORVEL_LOOKUP_BY_LIST(getQuarters, Quarter, quarterBox, uid)
QUORVEL_LOOKUP_BY_LIST(getRelays, Relay, relayBox, uid)
QUORVEL_LOOKUP_BY_LIST(getShops, Shop, shopBox, uid)
QUORVEL_LOOKUP_BY_LIST(getShopTypes, ShopType, shopTypeBox, uid)
QUORVEL_LOOKUP_BY_LIST(getZones, Zone, zoneBox, uid)
QUORVEL_LOOKUP_BY_LIST(getReturnsFromIds, Return, returnBox, uid)
QUORVEL_LOOKUP_BY_LIST(getTrackablesFromIds, Trackable, trackableBox, uid)
QUORVEL_LOOKUP_BY_LIST(getBatchProductsFromIds, BatchProduct, batchProductBox, uid)
QUORVEL_LOOKUP_BY_LIST(getUnsavedPhotos, Photo, photoBox, path)
QUORVEL_LOOKUP_BY_LIST(getPhotosByName, Photo, photoBox, name)

#undef QUORVEL_LOOKUP_BY_LIST

std::vector<Delivery> ObjectBox::getDeliveriesFromIds(const QList<qint64> &ids) const
{
    // This check has to come before the query. oneOfWhenAny treats an empty list as no
    // restriction, so without it a call with no ids would return every delivery in the store.
    if (ids.isEmpty())
        return {};
    // The ids are compared with the numeric localId, not with the reference that getDelivery uses.
    return allOf(deliveryBox, support::oneOfWhenAny(Delivery_::localId, ids));
}

// ---- Lines by reference, children by parent id -------------------------------

std::vector<OrderProduct> ObjectBox::getOrderProducts(const QString &reference) const
{
    // The lines come back in no order set here, and an unknown reference gives an empty list, just
    // like a document without lines.
    return allOf(orderProductBox, OrderProduct_::reference.equals(reference, Qt::CaseSensitive));
}

std::vector<ReturnProduct> ObjectBox::getReturnProducts(const QString &reference) const
{
    return allOf(returnProductBox, ReturnProduct_::reference.equals(reference, Qt::CaseSensitive));
}

std::vector<DeliveryProduct> ObjectBox::getDeliveryProducts(const QString &reference) const
{
    return allOf(deliveryProductBox, DeliveryProduct_::reference.equals(reference, Qt::CaseSensitive));
}

std::vector<BatchProduct> ObjectBox::getBatchProducts(const QString &reference) const
{
    return allOf(batchProductBox, BatchProduct_::reference.equals(reference, Qt::CaseSensitive));
}

std::vector<PurchaseProduct> ObjectBox::getPurchaseProducts(const QString &reference) const
{
    return allOf(purchaseProductBox, PurchaseProduct_::reference.equals(reference, Qt::CaseSensitive));
}

std::vector<Variant> ObjectBox::getProductVariants(std::int64_t productId) const
{
    // Children are found by the parent's numeric id, not by the text uid that getProduct takes.
    // The feature and attribute values below work the same way.
    return allOf(variantBox, Variant_::productId.equals(productId));
}

std::vector<FeatureValue> ObjectBox::getFeatureValuesById(std::int64_t featureId) const
{
    return allOf(featureValueBox, FeatureValue_::featureId.equals(featureId));
}

std::vector<AttributeValue> ObjectBox::getAttributeValuesById(std::int64_t attributeId) const
{
    return allOf(attributeValueBox, AttributeValue_::attributeId.equals(attributeId));
}

// The promotion is named by text, but its items store the promotion id as a number, so the text is
// converted first. "42" finds the items with promotion id 42.
std::vector<PromotionItem> ObjectBox::getPromotionItems(const QString &promotionUid) const
{
    // Becomes true only if the entire text is a number that fits 64 bits; "42a", an empty text or
    // a number too large leave it false.
    bool whole = false;
    const qint64 promotionId = promotionUid.toLongLong(&whole);
    // A failed conversion yields 0, so without this test a malformed uid would fetch the items
    // whose promotion id is 0.
    if (!whole)
        return {};
    return allOf(promotionItemBox, PromotionItem_::promotionId.equals(promotionId));
}

} // namespace objectbox
