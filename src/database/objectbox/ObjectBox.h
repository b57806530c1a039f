#pragma once

// The store service: the program's one way into the local object store. It
// opens the store, keeps one box per stored kind and answers the program's
// questions: paged lists and their counts, a shop's reference lists, the
// stock and country lookups, one record by key, records by id list, and the
// deletes.
//
// Threads. Everything is called on the user-interface thread. Paged finds,
// getAdministrators, the stock lookups by code and the deletes run on a pool
// thread with their own read or write transaction and complete on the calling
// thread; counts, lookups and reference lists run at once on the calling
// thread (a count still hands back a task, already settled).
//
// Errors. Nothing is caught: a store error (a closed store, a damaged record)
// is thrown by the synchronous calls and carried to the co_await of the
// asynchronous ones. A delete's failure is also written to the console,
// because its callers often start it without waiting: a list that drops a
// record when its delete was refused would show a record gone that is still
// stored, so a caller that drops records awaits the delete first.
//
// Results are entities, copied out of the store; they outlive every
// transaction.

#include "database/objectbox/CatalogueKinds.h"
#include "database/objectbox/PeopleKinds.h"
#include "database/objectbox/PlacesKinds.h"
#include "database/objectbox/ProcurementKinds.h"
#include "database/objectbox/SalesKinds.h"
#include "database/objectbox/StaffKinds.h"
#include "platform/objectstore/Store.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace objectbox {

// What every paged list reads: the shop and the search term (empty for none).
// Dates are optional; a range applies only when both ends are given, and
// both ends are included. Id lists filter when they are not empty.

struct OrderFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> statuses = {};
    QList<qint64> customers = {};
    QList<qint64> creators = {};
    QList<qint64> validators = {};
    QList<qint64> processors = {};
    QList<qint64> shippers = {};
    QList<qint64> promotions = {};
    QList<qint64> warehouses = {};
    QStringList paymentMethods = {}; // compared exactly
};

struct ReturnFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> creators = {};
    QList<qint64> validators = {};
    QList<qint64> customers = {};
    QList<qint64> warehouses = {};
    QList<qint64> statuses = {};
};

// Supplies and purchases.
struct SupplyFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> creators = {};
    QList<qint64> validators = {};
    QList<qint64> suppliers = {};
    QList<qint64> warehouses = {};
    QList<qint64> statuses = {};
};

struct DeliveryFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> creators = {};
    QList<qint64> validators = {};
    QList<qint64> receivers = {};
    QList<qint64> warehouses = {};
    QList<qint64> statuses = {};
};

struct ExpenseFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> warehouses = {};
    QList<qint64> categories = {};
    QList<qint64> creators = {};
    QList<qint64> validators = {};
    QList<qint64> rejectors = {};
    QList<qint64> statuses = {};
};

struct TrackableFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> statuses = {};
    QList<qint64> warehouses = {};
    QList<qint64> stocks = {};
};

// Customers and suppliers.
struct ContactFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    // Above anyStatus keeps only that status; anyStatus and below keep every status.
    static constexpr std::int64_t anyStatus = -2;
    std::int64_t status = anyStatus;
    QList<qint64> warehouses = {};
};

struct ReceiverFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    QList<qint64> warehouses = {};
};

struct StockFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QString levelState = {}; // exact; empty: every level state
};

struct SellFilter
{
    std::int64_t shopId = 0;
    QString term = {}; // empty: no text condition
    QList<qint64> users = {};
    QString type = {}; // contained, without regard to case; empty: every type
    // 0 is unset. When either is above 0, prices from the smaller to the
    // larger bound are kept.
    double lowerPrice = 0;
    double upperPrice = 0;
};

struct PromotionFilter
{
    std::int64_t shopId = 0;
    QString term = {};
    std::optional<QDateTime> startDate = {};
    std::optional<QDateTime> endDate = {};
    QList<qint64> statuses = {};
};

// Campaigns, media and sources.
struct ChannelFilter
{
    std::int64_t shopId = 0;
    QString term = {};
};

class ObjectBox
{
public:
    // Opens the store in `folder`, created when missing; an empty folder is
    // "quorvel.db" in the user's documents folder. Errors are not caught: the
    // task fails and no store stays open.
    static QCoro::Task<std::shared_ptr<ObjectBox>> create(
        QString folder = {}, objectstore::StoreOptions options = {});
    // "quorvel.db" in the user's documents folder.
    static QString defaultFolder();

    ObjectBox(const ObjectBox &) = delete;
    ObjectBox &operator=(const ObjectBox &) = delete;

    // The open store; store->box<T>() gives the same box as the field.
    const std::shared_ptr<objectstore::Store> store;

    objectstore::Box<Trackable> &trackableBox;
    objectstore::Box<Source> &sourceBox;
    objectstore::Box<Medium> &mediumBox;
    objectstore::Box<Payment> &paymentBox;
    objectstore::Box<Warehouse> &warehouseBox;
    objectstore::Box<Customer> &customerBox;
    objectstore::Box<User> &userBox;
    objectstore::Box<SaleOrder> &orderBox;
    objectstore::Box<Address> &addressBox;
    objectstore::Box<Country> &countryBox;
    objectstore::Box<City> &cityBox;
    objectstore::Box<Quarter> &quarterBox;
    objectstore::Box<Batch> &batchBox;
    objectstore::Box<BatchProduct> &batchProductBox;
    objectstore::Box<Delivery> &deliveryBox;
    objectstore::Box<DeliveryProduct> &deliveryProductBox;
    objectstore::Box<Return> &returnBox;
    objectstore::Box<ReturnProduct> &returnProductBox;
    objectstore::Box<Purchase> &purchaseBox;
    objectstore::Box<Stock> &stockBox;
    objectstore::Box<OrderProduct> &orderProductBox;
    objectstore::Box<PurchaseProduct> &purchaseProductBox;
    objectstore::Box<Attribute> &attributeBox;
    objectstore::Box<AttributeValue> &attributeValueBox;
    objectstore::Box<Feature> &featureBox;
    objectstore::Box<FeatureValue> &featureValueBox;
    objectstore::Box<Photo> &photoBox;
    objectstore::Box<Category> &categoryBox;
    objectstore::Box<Collection> &collectionBox;
    objectstore::Box<Product> &productBox;
    objectstore::Box<Discount> &discountBox;
    objectstore::Box<Point> &pointBox;
    objectstore::Box<ProductFeatureValue> &productFeatureValueBox;
    objectstore::Box<ProductAttributeValue> &productAttributeValueBox;
    objectstore::Box<ProductCollectionVariant> &productCollectionVariantBox;
    objectstore::Box<Ride> &rideBox;
    objectstore::Box<Variant> &variantBox;
    objectstore::Box<Supplier> &supplierBox;
    objectstore::Box<Receiver> &receiverBox;
    objectstore::Box<Shop> &shopBox;
    objectstore::Box<Sell> &sellBox;
    objectstore::Box<Feed> &feedBox;
    objectstore::Box<Guest> &guestBox;
    objectstore::Box<Relay> &relayBox;
    objectstore::Box<ShopType> &shopTypeBox;
    objectstore::Box<Zone> &zoneBox;
    objectstore::Box<View> &viewBox;
    objectstore::Box<Administrator> &administratorBox;
    objectstore::Box<ExpenseCategory> &expenseCategoryBox;
    objectstore::Box<Expense> &expenseBox;
    objectstore::Box<Promotion> &promotionBox;
    objectstore::Box<PromotionItem> &promotionItemBox;
    objectstore::Box<Campaign> &campaignBox;

    // ---- Paged lists and their counts ----------------------------------
    // Page counted from 1; page 0 or below gives an empty list; page size 0
    // takes every match. A count counts exactly the matches its list pages
    // through: both build their condition in one function.

    // orderBy: "created_at" or "updated_at" (both the creation date),
    // "total", "order_total", "transport", "status", "paymentMethod",
    // "warehouseId", "address"; descending when direction, upper-cased, is
    // "DESC". Any other orderBy: the creation date, latest first.
    QCoro::Task<std::vector<SaleOrder>> getOrdersPaginated(const OrderFilter &filter, std::int64_t page,
        std::int64_t pageSize, const QString &orderBy = QStringLiteral("created_at"),
        const QString &direction = QStringLiteral("DESC")) const;
    QCoro::Task<std::int64_t> getOrdersCount(const OrderFilter &filter) const;

    QCoro::Task<std::vector<Return>> getReturnsPaginated(
        const ReturnFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getReturnsCount(const ReturnFilter &filter) const;

    QCoro::Task<std::vector<Batch>> getBatchesPaginated(
        const SupplyFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getBatchesCount(const SupplyFilter &filter) const;

    QCoro::Task<std::vector<Purchase>> getPurchasesPaginated(
        const SupplyFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getPurchasesCount(const SupplyFilter &filter) const;

    QCoro::Task<std::vector<Delivery>> getDeliveriesPaginated(
        const DeliveryFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getDeliveriesCount(const DeliveryFilter &filter) const;

    QCoro::Task<std::vector<Expense>> getExpensesPaginated(
        const ExpenseFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getExpensesCount(const ExpenseFilter &filter) const;

    QCoro::Task<std::vector<Trackable>> getTrackablesPaginated(
        const TrackableFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getTrackablesCount(const TrackableFilter &filter) const;

    QCoro::Task<std::vector<Customer>> getCustomersPaginated(
        const ContactFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getCustomersCount(const ContactFilter &filter) const;

    QCoro::Task<std::vector<Supplier>> getSuppliersPaginated(
        const ContactFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getSuppliersCount(const ContactFilter &filter) const;

    QCoro::Task<std::vector<Receiver>> getReceiversPaginated(
        const ReceiverFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getReceiversCount(const ReceiverFilter &filter) const;

    QCoro::Task<std::vector<Stock>> getStocksPaginated(
        const StockFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getStocksCount(const StockFilter &filter) const;

    QCoro::Task<std::vector<Sell>> getSellsPaginated(
        const SellFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getSellsCount(const SellFilter &filter) const;

    QCoro::Task<std::vector<Promotion>> getPromotionsPaginated(
        const PromotionFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getPromotionsCount(const PromotionFilter &filter) const;

    // In the store's own order (ascending store id).
    QCoro::Task<std::vector<Campaign>> getCampaignsPaginated(
        const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getCampaignsCount(const ChannelFilter &filter) const;
    QCoro::Task<std::vector<Medium>> getMediumsPaginated(
        const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getMediumsCount(const ChannelFilter &filter) const;
    QCoro::Task<std::vector<Source>> getSourcesPaginated(
        const ChannelFilter &filter, std::int64_t page, std::int64_t pageSize) const;
    QCoro::Task<std::int64_t> getSourcesCount(const ChannelFilter &filter) const;

    // ---- A shop's reference lists, stock and country lookups ------------
    // In ascending store id. The first seven also list the records stored
    // with shop id 0, which belong to every shop; branches and staff are
    // never shared.

    std::vector<Feature> getFeaturesByShop(std::int64_t shopId) const;
    std::vector<Attribute> getAttributesByShop(std::int64_t shopId) const;
    std::vector<Category> getCategoriesByShop(std::int64_t shopId) const;
    std::vector<ExpenseCategory> getExpenseCategories(std::int64_t shopId) const;
    std::vector<Campaign> getCampaignsByShop(std::int64_t shopId) const;
    std::vector<Medium> getMediumsByShop(std::int64_t shopId) const;
    std::vector<Source> getSourcesByShop(std::int64_t shopId) const;
    std::vector<Warehouse> getWarehouses(std::int64_t shopId) const;
    QCoro::Task<std::vector<Administrator>> getAdministrators(std::int64_t shopId) const;

    // A stock of the shop with a level above 0 whose code or sku is exactly
    // `code`, in one of the branches (or in any branch). On the calling
    // thread: a scan at the counter waits for its line, and two index reads
    // cost less than a trip to the pool and back.
    std::optional<Stock> getStockByShopSKUAndWarehouse(
        std::int64_t shopId, const QString &code, const QList<qint64> &warehouses) const;
    std::optional<Stock> getStockByShopAndSKU(std::int64_t shopId, const QString &code) const;

    std::optional<Country> getCountry(std::int64_t uid) const;
    std::optional<Country> getCountryFromCode(const QString &code) const;

    // ---- One record by key ------------------------------------------------
    // Texts compare exactly: case and blanks count. A plain (not unique) key
    // gives the first match in ascending store id.

    std::optional<Address> getAddress(const QString &uid) const;
    std::optional<Attribute> getAttribute(const QString &uid) const;
    std::optional<AttributeValue> getAttributeValue(const QString &uid) const;
    std::optional<Campaign> getCampaign(const QString &uid) const;
    std::optional<Category> getCategory(const QString &uid) const;
    std::optional<City> getCity(const QString &uid) const;
    std::optional<Collection> getCollection(const QString &uid) const;
    std::optional<Customer> getCustomer(const QString &uid) const;
    std::optional<ExpenseCategory> getExpenseCategory(const QString &uid) const;
    std::optional<Feature> getFeature(const QString &uid) const;
    std::optional<FeatureValue> getFeatureValue(const QString &uid) const;
    std::optional<Feed> getFeed(const QString &uid) const;
    std::optional<Guest> getGuest(const QString &uid) const;
    std::optional<Medium> getMedium(const QString &uid) const;
    std::optional<Payment> getPayment(const QString &uid) const;
    std::optional<Photo> getPhoto(const QString &uid) const;
    std::optional<Point> getPoint(const QString &uid) const;
    std::optional<Product> getProduct(const QString &uid) const;
    std::optional<Promotion> getPromotion(const QString &uid) const;
    std::optional<PromotionItem> getPromotionItem(const QString &uid) const;
    std::optional<Quarter> getQuarter(const QString &uid) const;
    std::optional<Receiver> getReceiver(const QString &uid) const;
    std::optional<Relay> getRelay(const QString &uid) const;
    std::optional<Ride> getRide(const QString &uid) const;
    std::optional<Sell> getSell(const QString &uid) const;
    std::optional<Shop> getShop(const QString &uid) const;
    std::optional<ShopType> getShopType(const QString &uid) const;
    std::optional<Source> getSource(const QString &uid) const;
    std::optional<Stock> getStock(const QString &uid) const;
    std::optional<Supplier> getSupplier(const QString &uid) const;
    std::optional<Trackable> getTrackable(const QString &uid) const;
    std::optional<User> getUser(const QString &uid) const;
    std::optional<Variant> getVariant(const QString &uid) const;
    std::optional<Warehouse> getWarehouse(const QString &uid) const;
    std::optional<Zone> getZone(const QString &uid) const;
    std::optional<Return> getReturn(const QString &uid) const;
    std::optional<OrderProduct> getOrderProductWithId(const QString &uid) const;
    std::optional<PurchaseProduct> getPurchaseProductWithId(const QString &uid) const;
    std::optional<SaleOrder> getOrder(const QString &reference) const;
    std::optional<Delivery> getDelivery(const QString &reference) const;
    std::optional<Batch> getBatch(const QString &reference) const;
    std::optional<Purchase> getPurchase(const QString &reference) const;
    std::optional<Expense> getExpense(const QString &referenceNumber) const;

    // The line of order `reference` that draws on the same stock, or is for
    // the same item in the same branch. Stock id 0 means "no stock": it never
    // makes two lines the same line.
    std::optional<OrderProduct> getOrderProduct(const QString &reference, const QString &type,
        std::int64_t typeId, std::int64_t stockId, std::int64_t warehouseId) const;
    std::optional<DeliveryProduct> getDeliveryProduct(
        const QString &reference, const QString &type, std::int64_t typeId) const;
    std::optional<ReturnProduct> getReturnProduct(
        const QString &reference, const QString &type, std::int64_t typeId) const;
    std::optional<BatchProduct> getBatchProduct(
        const QString &reference, const QString &type, std::int64_t typeId) const;
    std::optional<PurchaseProduct> getPurchaseProduct(
        const QString &reference, const QString &type, std::int64_t typeId) const;
    std::optional<ProductFeatureValue> getProductFeatureValueType(
        const QString &type, std::int64_t typeId) const;
    std::optional<ProductAttributeValue> getProductAttributeValueType(
        std::int64_t attributeId, std::int64_t productId, std::int64_t variantId) const;
    std::optional<ProductCollectionVariant> getProductCollectionVariant(
        std::int64_t collectionId, std::int64_t productId) const;

    // ---- Records by id list, lines by reference --------------------------
    // In ascending store id, whatever the order of the argument; each match
    // once; values that match nothing are skipped.

    std::vector<Address> getAddresses(const QStringList &uids) const;
    std::vector<Attribute> getAttributes(const QStringList &uids) const;
    std::vector<Category> getCategories(const QStringList &uids) const;
    std::vector<City> getCities(const QStringList &uids) const;
    std::vector<Collection> getCollections(const QStringList &uids) const;
    std::vector<Discount> getDiscounts(const QStringList &uids) const;
    std::vector<Feature> getFeatures(const QStringList &uids) const;
    std::vector<Payment> getPayments(const QStringList &uids) const;
    std::vector<Photo> getPhotos(const QStringList &uids) const;
    std::vector<Point> getPoints(const QStringList &uids) const;
    std::vector<Product> getProducts(const QStringList &uids) const;
    std::vector<Quarter> getQuarters(const QStringList &uids) const;
    std::vector<Relay> getRelays(const QStringList &uids) const;
    std::vector<Shop> getShops(const QStringList &uids) const;
    std::vector<ShopType> getShopTypes(const QStringList &uids) const;
    std::vector<Zone> getZones(const QStringList &uids) const;
    std::vector<Return> getReturnsFromIds(const QStringList &uids) const;
    std::vector<Trackable> getTrackablesFromIds(const QStringList &uids) const;
    std::vector<BatchProduct> getBatchProductsFromIds(const QStringList &uids) const;
    std::vector<Photo> getUnsavedPhotos(const QStringList &paths) const;
    std::vector<Photo> getPhotosByName(const QStringList &names) const;
    // An order's deliveries, by their server ids.
    std::vector<Delivery> getDeliveriesFromIds(const QList<qint64> &ids) const;

    std::vector<OrderProduct> getOrderProducts(const QString &reference) const;
    std::vector<ReturnProduct> getReturnProducts(const QString &reference) const;
    std::vector<DeliveryProduct> getDeliveryProducts(const QString &reference) const;
    std::vector<BatchProduct> getBatchProducts(const QString &reference) const;
    std::vector<PurchaseProduct> getPurchaseProducts(const QString &reference) const;
    std::vector<Variant> getProductVariants(std::int64_t productId) const;
    std::vector<FeatureValue> getFeatureValuesById(std::int64_t featureId) const;
    std::vector<AttributeValue> getAttributeValuesById(std::int64_t attributeId) const;
    // `promotionUid` is the promotion's server id in decimal; any other text
    // gives an empty list.
    std::vector<PromotionItem> getPromotionItems(const QString &promotionUid) const;

    // ---- Deletes ------------------------------------------------------------
    // Each starts at once on a pool thread and completes with the number of
    // entities removed (0 when nothing matched). Keys compare exactly. A
    // delete removes nothing else: lines and related records stay. A failure
    // is written to the console and carried to whoever awaits the task.

    QCoro::Task<std::uint64_t> deleteOrder(const QString &reference) const;
    QCoro::Task<std::uint64_t> deleteDelivery(const QString &reference) const;
    QCoro::Task<std::uint64_t> deleteBatch(const QString &reference) const;
    QCoro::Task<std::uint64_t> deletePurchase(const QString &reference) const;
    // Every stored return with this uid.
    QCoro::Task<std::uint64_t> deleteReturn(const QString &uid) const;
    QCoro::Task<std::uint64_t> deleteSell(const QString &uid) const;
    QCoro::Task<std::uint64_t> deleteWarehouse(const QString &uid) const;

private:
    explicit ObjectBox(std::shared_ptr<objectstore::Store> openStore);
};

} // namespace objectbox
