// Start-up's wiring of the shop's back office, around the entries that wire
// the shop's lists (WiringPhase::ShopLists: the collections, the orders, the
// returns, the deliveries and the order follow-ups): before them, over the
// stock StockApp::wire built, the home tabs and the catalogue, the till's tag
// and what the list controllers use; after them, the data import. (The
// expenses, promotions, purchases, supplies, suppliers, branches, staff and
// customers wire themselves in their entries, last, over the same list uses.)

#include "app/StartUp.h"

#include "app/StartUpWiring.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/workflow/TillTag.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/branches/controllers/WarehouseController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/import/controllers/DataImport.h"
#include "features/listings/controllers/SellController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/ShipmentControllers.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "features/stocks/StockApp.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "features/supplies/controllers/BatchController.h"
#include "features/wishes/controllers/WishController.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LinkPreview.h"
#include "platform/review/ReviewPrompt.h"
#include "providers/AdministratorProvider.h"
#include "providers/UploadProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WarehouseProvider.h"
#include "screens/NavController.h"
#include "services/LanguageService.h"
#include "utils/Permissions.h"
#include "utils/ai/ProductFinderModel.h"

#include <QPointer>
#include <utility>

namespace {

// A record sent again through its controller for the data import: true
// when the controller says the server took it.
template<class C, class R> QCoro::Task<bool> resendThrough(C *controller, R record)
{
    if (!controller)
        co_return false;
    QCoro::Task<bool> sending = controller->saveOld(std::move(record));
    const bool taken = co_await std::move(sending);
    co_return taken;
}

} // namespace

void StartUp::wireCatalogue(Wired &w)
{
    ShopController *shops = w.shops;
    AuthController *session = w.session;
    DataController *hub = w.hub;
    // Built with the buyer's lists, before this.
    WishController *wishes = m_registry->find<WishController>();
    {
        // The catalogue: its lists live in "products"; shares and links take
        // the service's web host and the language setting.
        ProductController::Dependencies catalogue;
        catalogue.hub = hub;
        catalogue.shops = shops;
        catalogue.container = m_store->container(QStringLiteral("products"));
        catalogue.messages = MessageService::instance();
        catalogue.webHost = m_settings.webHost;
        catalogue.beforeRestore = m_options.beforeRestore;
        catalogue.products = &ProductProvider::instance();
        catalogue.views = &ViewProvider::instance();
        catalogue.reviewPrompt = &ReviewPrompt::instance();
        catalogue.productSaved
            = [market = QPointer<SellController>(m_controllers.sells.get())](const Product &saved) {
                  if (market)
                      market->productChanged(saved);
              };
        QPointer<LanguageService> language(m_language.get());
        catalogue.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        catalogue.buildLink = sharedLink;
        Registry *collectionRegistry = m_registry.get();
        catalogue.addToCollection
            = [collectionRegistry](const Collection &collection, const Product &product) {
                  if (CollectionController *collections = collectionRegistry->find<CollectionController>())
                      collections->addProductToCollection(collection, product);
              };
        catalogue.newCollection = [collectionRegistry] {
            return CollectionController::openFormAndWait(
                collectionRegistry->find<CollectionController>(), QStringLiteral("/collection?"));
        };
        // The home tabs, and links to products of other sites as drafts.
        NavController::Dependencies navUses;
        navUses.box = m_store->container(Containers::nav);
        navUses.feed = m_registry->find<FeedController>();
        navUses.wishes = wishes;
        navUses.messages = MessageService::instance();
        navUses.previews = &LinkPreviewFetcher::instance();
        navUses.user
            = [session = QPointer<AuthController>(session)] { return session ? session->user() : User(); };
        navUses.setProduct = [collectionRegistry](const Product &draft) {
            collectionRegistry->find<ProductController>()->setProduct(draft);
        };
        navUses.webHost = m_settings.webHost;
        navUses.shortLinkDomain = m_settings.shortLinkDomain;
        NavController *nav = m_registry->putEager(std::make_unique<NavController>(std::move(navUses)));
        catalogue.loadFromUrl = [nav = QPointer<NavController>(nav)](const QString &link) {
            if (nav)
                nav->openLink(link);
        };
        catalogue.openLinkDialog = [nav = QPointer<NavController>(nav)] {
            if (nav)
                nav->requestLinkDialog();
        };
        ProductController *catalogueController
            = m_registry->putEager(std::make_unique<ProductController>(std::move(catalogue)));
        // The product form's finder, which its page makes.
        ProductFinderModel::setDefaults({ .messages = MessageService::instance(),
            .hub = hub,
            .language = m_language.get(),
            .products = catalogueController,
            .auth = session,
            .uploads = &UploadProvider::instance() });
    }
}

void StartUp::wireListUses(Wired &w)
{
    ShopController *shops = w.shops;
    DataController *hub = w.hub;
    // Built by the stock's own wiring, first of the shop's.
    StockController *stocks = m_registry->find<StockController>();
    // The tag that ends the references this till makes.
    w.till = tillTag(m_store->container(QStringLiteral("settings")));
    QPointer<AuthController> user(w.session);
    // What the shop's list controllers use, the return and the delivery
    // that the order card starts first: the orders are those the orders'
    // entry built, before any list controller.
    Registry *r = m_registry.get();
    w.listUses = [this, r, till = w.till, hub, shops, stocks, user](const QString &container) {
        ListDependencies uses;
        uses.now = m_options.clock;
        uses.till = till;
        uses.data = hub;
        uses.shops = shops;
        uses.objects = m_objectBox;
        uses.container = m_store->container(container);
        uses.outbox = m_store->container(QStringLiteral("outbox"));
        uses.messages = MessageService::instance();
        uses.translator = Translator::instance();
        uses.isShopAdmin = [] { return hasRole(); };
        uses.can = [](const QString &action, const QString &resource) { return can(action, resource); };
        uses.serviceBase = m_settings.apiBase();
        uses.webHost = m_settings.webHost;
        uses.uploads = &UploadProvider::instance();
        // The branches chosen with the stock pages' branch button: the
        // partners' local pages and the forms' offline pickers read them.
        uses.chosenBranches = [stocks = QPointer<StockController>(stocks)] {
            return stocks ? stocks->chosenBranchIds() : QList<qint64> {};
        };
        uses.language = [language = QPointer<LanguageService>(m_language.get())] {
            return language ? language->loadLanguageFromBox() : QStringLiteral("en");
        };
        uses.signedInUserId = [user] { return user && user->isLogged() ? user->user().id : 0; };
        uses.orders = r->find<OrderController>();
        return uses;
    };
}

void StartUp::wireImport(const RegistryLookup &registry)
{
    // The data import sends each kind through its own controller's
    // re-send.
    Registry *r = m_registry.get();
    DataImport::Dependencies importing;
    importing.store = m_objectBox->store;
    importing.outbox = m_store->container(QStringLiteral("outbox"));
    importing.sendOrder = [r](Order o) { return resendThrough(r->find<OrderController>(), std::move(o)); };
    importing.sendDelivery
        = [r](Delivery d) { return resendThrough(r->find<DeliveryController>(), std::move(d)); };
    importing.sendPurchase
        = [r](Purchase p) { return resendThrough(r->find<PurchaseController>(), std::move(p)); };
    importing.sendExpense
        = [r](Expense e) { return resendThrough(r->find<ExpenseController>(), std::move(e)); };
    importing.sendProduct
        = [r](Product p) { return resendThrough(r->find<ProductController>(), std::move(p)); };
    importing.sendCollection
        = [r](Collection c) { return resendThrough(r->find<CollectionController>(), std::move(c)); };
    importing.sendSupply = [r](Batch b) { return resendThrough(r->find<BatchController>(), std::move(b)); };
    importing.sendStock = [r](Stock s) { return resendThrough(r->find<StockController>(), std::move(s)); };
    importing.sendCustomer
        = [r](Customer c) { return resendThrough(r->find<CustomerController>(), std::move(c)); };
    importing.sendBranch
        = [r](Warehouse w) { return resendThrough(r->find<WarehouseController>(), std::move(w)); };
    importing.sendPromotion
        = [r](Promotion p) { return resendThrough(r->find<PromotionController>(), std::move(p)); };
    // The kinds the features keep: their steps, after the shared ones.
    for (const FeatureEntry &e : featureEntries())
        if (e.importSteps)
            e.importSteps(importing.steps, registry);
    m_registry->putEager(std::make_unique<DataImport>(std::move(importing)));
}
