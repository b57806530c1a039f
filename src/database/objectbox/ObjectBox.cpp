#include "database/objectbox/ObjectBox.h"

#include "database/objectbox/StoreModel.h"

#include <QDir>
#include <QStandardPaths>

namespace objectbox {

QString ObjectBox::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("quorvel.db"));
}

QCoro::Task<std::shared_ptr<ObjectBox>> ObjectBox::create(QString folder, objectstore::StoreOptions options)
{
    const QString directory = folder.isEmpty() ? defaultFolder() : folder;
    QCoro::Task<std::shared_ptr<objectstore::Store>> opening = openStore(directory, options);
    std::shared_ptr<objectstore::Store> opened = co_await std::move(opening);
    // The store library here has no data viewer: nothing browses the store
    // besides the program.
    const std::shared_ptr<ObjectBox> service(new ObjectBox(std::move(opened)));
    co_return service;
}

// Boxes are taken in one fixed order; each field is a reference, set once.
ObjectBox::ObjectBox(std::shared_ptr<objectstore::Store> openStore)
    : store(std::move(openStore))
    , trackableBox(store->box<Trackable>())
    , sourceBox(store->box<Source>())
    , mediumBox(store->box<Medium>())
    , paymentBox(store->box<Payment>())
    , warehouseBox(store->box<Warehouse>())
    , customerBox(store->box<Customer>())
    , userBox(store->box<User>())
    , orderBox(store->box<SaleOrder>())
    , addressBox(store->box<Address>())
    , countryBox(store->box<Country>())
    , cityBox(store->box<City>())
    , quarterBox(store->box<Quarter>())
    , batchBox(store->box<Batch>())
    , batchProductBox(store->box<BatchProduct>())
    , deliveryBox(store->box<Delivery>())
    , deliveryProductBox(store->box<DeliveryProduct>())
    , returnBox(store->box<Return>())
    , returnProductBox(store->box<ReturnProduct>())
    , purchaseBox(store->box<Purchase>())
    , stockBox(store->box<Stock>())
    , orderProductBox(store->box<OrderProduct>())
    , purchaseProductBox(store->box<PurchaseProduct>())
    , attributeBox(store->box<Attribute>())
    , attributeValueBox(store->box<AttributeValue>())
    , featureBox(store->box<Feature>())
    , featureValueBox(store->box<FeatureValue>())
    , photoBox(store->box<Photo>())
    , categoryBox(store->box<Category>())
    , collectionBox(store->box<Collection>())
    , productBox(store->box<Product>())
    , discountBox(store->box<Discount>())
    , pointBox(store->box<Point>())
    , productFeatureValueBox(store->box<ProductFeatureValue>())
    , productAttributeValueBox(store->box<ProductAttributeValue>())
    , productCollectionVariantBox(store->box<ProductCollectionVariant>())
    , rideBox(store->box<Ride>())
    , variantBox(store->box<Variant>())
    , supplierBox(store->box<Supplier>())
    , receiverBox(store->box<Receiver>())
    , shopBox(store->box<Shop>())
    , sellBox(store->box<Sell>())
    , feedBox(store->box<Feed>())
    , guestBox(store->box<Guest>())
    , relayBox(store->box<Relay>())
    , shopTypeBox(store->box<ShopType>())
    , zoneBox(store->box<Zone>())
    , viewBox(store->box<View>())
    , administratorBox(store->box<Administrator>())
    , expenseCategoryBox(store->box<ExpenseCategory>())
    , expenseBox(store->box<Expense>())
    , promotionBox(store->box<Promotion>())
    , promotionItemBox(store->box<PromotionItem>())
    , campaignBox(store->box<Campaign>())
{
}

} // namespace objectbox
