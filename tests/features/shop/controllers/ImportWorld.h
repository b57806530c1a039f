/*
 * Wires a set of shop controllers and a DataImport so that the import sends old records through
 * the controllers' own saveOld calls. Building an ImportWorld makes the data controller first,
 * then the record controllers, then the importer, whose send functions point back at those
 * controllers. The controllers share one current shop, one message service and one data
 * controller, and borrow the store and boxes that the caller passes in. Teardown runs the other
 * way, importer first. Beside it stand a helper that lists the importer's paths and one that
 * shapes the JSON a pretend service gives back.
 */
#pragma once

// The controllers of the kinds the import sends and the import itself, over
// one store and one outbox, wired as start-up wires them: the world the
// import's tests run in, in the test process or in a child process that is
// killed on the way.

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/branches/controllers/WarehouseController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/import/controllers/DataImport.h"
#include "features/orders/controllers/OrderController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/stocks/StockApp.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/delivery/Customer.h"
#include "models/procurement/Expense.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "providers/StockProvider.h"
#include "providers/UploadProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WarehouseProvider.h"
#include "support/ControllerUses.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <memory>

class KvContainer;

// The pull's paths after "/api", in step order, as `importer` asks them of
// shop 3: every step it has, so that no list here falls behind its steps.
inline QStringList importStepPaths(const DataImport &importer)
{
    // Paths are appended from step 0 upwards, so a path's index in the list is its step number.
    // The shop is always 3, the default of ImportWorld's shopId; a world built for another shop
    // still gets paths for shop 3 here.
    QStringList paths;
    for (int step = 0; step < importer.stepCount(); ++step)
        paths.append(importer.stepPath(step, 3));
    return paths;
}

// A world can be neither copied nor moved, since it holds unique_ptr members and declares its
// destructor. The controllers rely on that: they are given the addresses of `shops` and
// `messages`, which must not change.
struct ImportWorld
{
    // A listing's id on the service: its product's or collection's,
    // shifted, so that the two are never taken for each other.
    static constexpr qint64 kListingIds = 1000;

    // What a record service holding products and collections posted with
    // their shop (a collection marked "listed_as") answers and lists: the
    // shop's listing of the record.
    static QJsonObject listingOf(QJsonObject offered)
    {
        // Works on its own copy, so the caller's object keeps its marker and ids. A missing id
        // reads as 0 and gives listing 1000.
        const qint64 id = offered.value(QStringLiteral("id")).toInteger();
        // take() reads the marker and removes it at once, so it does not show up in the "sellable"
        // record below. Without the marker the record counts as a product.
        const bool collection
            = offered.take(QStringLiteral("listed_as")).toString() == QStringLiteral("collection");
        // The form names the product's shops and groups by their ids; the
        // service answers with the records.
        QJsonArray shops;
        // [3] becomes [{"id": 3}]. A missing "shops" reads as an empty array, so the answer then
        // carries an empty list.
        for (const QJsonValue &shop : offered.value(QStringLiteral("shops")).toArray())
            shops.append(QJsonObject { { QStringLiteral("id"), shop.toInteger() } });
        offered.insert(QStringLiteral("shops"), shops);
        for (const QString &ids :
            { QStringLiteral("collections"), QStringLiteral("plugs"), QStringLiteral("types") })
            offered.remove(ids);
        // For product 7 of shop 3: id 1007, type "product", type_id 7, shop_id 3. The price and
        // shop id are copied to the listing and also stay inside "sellable".
        return QJsonObject { { QStringLiteral("id"), id + kListingIds },
            { QStringLiteral("type"), collection ? QStringLiteral("collection") : QStringLiteral("product") },
            { QStringLiteral("type_id"), id },
            { QStringLiteral("shop_id"), offered.value(QStringLiteral("shop_id")) },
            { QStringLiteral("price"), offered.value(QStringLiteral("price")) },
            { QStringLiteral("sellable"), offered } };
    }

    // The steps whose kinds the import sends; the others stay waiting.
    static QSet<int> everyKind()
    {
        // Products stands for two kinds, as its step turns on the sending of both products and
        // collections in sends().
        return { DataImport::Orders, DataImport::Purchases, DataImport::Expenses, DataImport::Customers,
            DataImport::Branches, DataImport::Promotions, DataImport::Stocks, DataImport::Products };
    }

    // `objects` must not be null, because sends() reads its store. The two boxes are borrowed and
    // have to outlive the world; `orderBox` goes to the order controller alone, while `outbox` is
    // shared with the importer. `sent` is read only during construction.
    ImportWorld(std::shared_ptr<objectbox::ObjectBox> objects, KvContainer *orderBox, KvContainer *outbox,
        const QSet<int> &sent = everyKind(), qint64 shopId = 3)
    {
        data = std::make_unique<DataController>(DataController::Dependencies {
            .objects = objects, .shops = &shops, .servers = programHubServers() });
        Shop shop;
        shop.id = shopId;
        shop.currencyCode = QStringLiteral("XAF");
        shops.setCurrentShop(shop);
        OrderController::Dependencies ordering;
        ordering.data = data.get();
        ordering.shops = &shops;
        ordering.objects = objects;
        ordering.orders = orderBox;
        ordering.outbox = outbox;
        ordering.messages = &messages;
        // The .test top-level name is reserved for testing, so this host does not exist on the
        // public internet.
        ordering.serviceBase = QUrl(QStringLiteral("https://service.example.test/api"));
        orders = std::make_unique<OrderController>(std::move(ordering));
        // Passed by copy to four controllers, so it must not be moved from, unlike the
        // dependencies that serve a single controller.
        ListDependencies listing;
        listing.data = data.get();
        listing.shops = &shops;
        listing.objects = objects;
        listing.outbox = outbox;
        listing.messages = &messages;
        listing.translator = Translator::instance();
        listing.uploads = &UploadProvider::instance();
        customers = std::make_unique<CustomerController>(listing);
        promotions = std::make_unique<PromotionController>(listing);
        expenses = std::make_unique<ExpenseController>(listing);
        purchases = std::make_unique<PurchaseController>(listing);
        WarehouseController::Dependencies branching;
        branching.data = data.get();
        branching.shops = &shops;
        branching.messages = &messages;
        branching.outbox = outbox;
        branching.branches = &WarehouseProvider::instance();
        branching.uploads = &UploadProvider::instance();
        branches = std::make_unique<WarehouseController>(std::move(branching));
        stocks = std::make_unique<StockController>(StockController::Dependencies { .data = data.get(),
            .shops = &shops,
            .messages = &messages,
            .stocks = &StockProvider::instance() });
        // Has to exist before the collection controller, which is handed its raw pointer below.
        products = std::make_unique<ProductController>(ProductController::Dependencies { .hub = data.get(),
            .shops = &shops,
            .messages = &messages,
            .products = &ProductProvider::instance(),
            .views = &ViewProvider::instance() });
        CollectionController::Dependencies collecting;
        collecting.hub = data.get();
        collecting.shops = &shops;
        collecting.products = products.get();
        collecting.messages = &messages;
        collecting.collections = &CollectionProvider::instance();
        collecting.views = &ViewProvider::instance();
        collections = std::make_unique<CollectionController>(std::move(collecting));
        // Comes last because sends() captures the controllers' pointers as they are at that
        // moment; a controller built later would be captured as null.
        importer = std::make_unique<DataImport>(sends(objects, outbox, sent));
    }
    ~ImportWorld()
    {
        // The importer goes first, since its functions hold raw pointers to the controllers, and
        // collections go before the products they point to. The members left, `messages`, `data`
        // and `shops`, are destroyed after this body, once no controller uses them.
        importer.reset();
        collections.reset();
        products.reset();
        stocks.reset();
        branches.reset();
        purchases.reset();
        expenses.reset();
        promotions.reset();
        customers.reset();
        orders.reset();
    }

    // The import's re-sends of the kinds of `sent`, each through its own
    // controller.
    DataImport::Dependencies sends(const std::shared_ptr<objectbox::ObjectBox> &objects, KvContainer *outbox,
        const QSet<int> &sent) const
    {
        // A kind not in `sent` keeps its send function as default-constructed. The functions set
        // here are usable only as long as this world lives.
        DataImport::Dependencies uses;
        uses.store = objects->store;
        uses.outbox = outbox;
        if (sent.contains(DataImport::Orders))
            uses.sendOrder = [c = orders.get()](Order r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Purchases))
            uses.sendPurchase = [c = purchases.get()](Purchase r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Expenses))
            uses.sendExpense = [c = expenses.get()](Expense r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Customers))
            uses.sendCustomer = [c = customers.get()](Customer r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Branches))
            uses.sendBranch = [c = branches.get()](Warehouse r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Promotions))
            uses.sendPromotion = [c = promotions.get()](Promotion r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Stocks))
            uses.sendStock = [c = stocks.get()](Stock r) { return c->saveOld(std::move(r)); };
        if (sent.contains(DataImport::Products)) {
            uses.sendProduct = [c = products.get()](Product r) { return c->saveOld(std::move(r)); };
            uses.sendCollection = [c = collections.get()](Collection r) { return c->saveOld(std::move(r)); };
        }
        return uses;
    }

    // Declared first and so destroyed last, as the data controller and the others hold its
    // address. If the constructor throws, the destructor body does not run and this declaration
    // order alone gives the right teardown, so keep it in step with the order of building.
    ShopController shops { shopUses() };
    std::unique_ptr<DataController> data;
    MessageService messages;
    std::unique_ptr<OrderController> orders;
    std::unique_ptr<CustomerController> customers;
    std::unique_ptr<PromotionController> promotions;
    std::unique_ptr<ExpenseController> expenses;
    std::unique_ptr<PurchaseController> purchases;
    std::unique_ptr<WarehouseController> branches;
    std::unique_ptr<StockController> stocks;
    std::unique_ptr<ProductController> products;
    std::unique_ptr<CollectionController> collections;
    std::unique_ptr<DataImport> importer;
};
