#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"
#include "services/ApiForm.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class DataController;
class KvContainer;
class ProductProvider;
class ReviewPrompt;
class ViewProvider;
class ShopController;
class MessageService;

// A product id that is not decimal text: the product page shows its error screen.
class InvalidProductId : public std::invalid_argument
{
public:
    explicit InvalidProductId(const QString &id);
};

// The catalogue's one controller: the product lists the product screens share
// (kept in the container "products" across runs), the product shown or edited,
// the collection it was opened in, the paging state of the server list, and
// the operations that load, save, copy, publish and delete products.
//
// Unsaved products (id 0) are told apart by their uid everywhere a list is
// merged, so a second new product never takes the place of the first.
//
// Photos sent with a save are only those picked or edited on this machine:
// their content in memory, or a file picked or made here (LocalFiles). A path
// that came in with JSON, directly or through the store, never names a file to
// read.
class ProductController : public QObject, public Singleton<ProductController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *products READ productsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *myProducts READ myProductsModel CONSTANT)
    // The signed-in person's own products, as `product` values for the pickers.
    Q_PROPERTY(QVariantList ownProducts READ ownProductChoices NOTIFY ownProductsChanged)
    Q_PROPERTY(RecordListModelBase *popularProducts READ popularProductsModel CONSTANT)
    Q_PROPERTY(Product product READ product WRITE setProduct NOTIFY productChanged)
    // Its own signal: the pictures a page shows follow `changed`, and a
    // swipe between them must not build them again.
    Q_PROPERTY(int photoIndex READ photoIndex WRITE setPhotoIndex NOTIFY photoIndexChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool productLoading READ productLoading NOTIFY changed)
    // True while the save button's save runs.
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ pagination WRITE setPagination NOTIFY changed)
    // Why the last load from a page gave no product; "" while none failed.
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)

public:
    struct Dependencies
    {
        // The data hub: the shop's listings and the local store.
        DataController *hub = nullptr;
        // The current shop (and through it the signed-in user), which a new
        // product belongs to; none makes products without a shop.
        ShopController *shops = nullptr;
        // The container "products"; none keeps the lists in memory only.
        KvContainer *container = nullptr;
        // The message bars; required.
        MessageService *messages = nullptr;
        // The service's web host, e.g. "quorvel.com".
        QString webHost = QStringLiteral("quorvel.com");
        // The language code of the language setting ("en" when none).
        std::function<QString()> language = {};
        // The dynamic-link builder: the long link, or a short one when asked
        // (the long one when that fails). None: the long link.
        std::function<QCoro::Task<QString>(
            QString description, QString image, QString title, QString link, bool shortLink)>
            buildLink = {};
        // Hands a pasted web link to the navigation controller's preview.
        std::function<void(const QString &link)> loadFromUrl = {};
        // Opens the paste-a-link dialog (the view that shows it).
        std::function<void()> openLinkDialog = {};
        // Adds a copied product to a collection (the collection controller).
        std::function<void(const Collection &, const Product &)> addToCollection = {};
        // Opens the new-collection form and waits for it: the collection it
        // saved, or none (the collection controller).
        std::function<QCoro::Task<std::optional<Collection>>()> newCollection = {};
        // Told every product the server saved, so the market's listing of it
        // shows the saved one (the listing controller).
        std::function<void(const Product &)> productSaved = {};
        // Runs on the worker before the stored lists are decoded; tests hold
        // the restore with it.
        std::function<void()> beforeRestore = {};
        // The server's products; required.
        ProductProvider *products = nullptr;
        // Counts the views of other people's products; required.
        ViewProvider *views = nullptr;
        // The store's review prompt, shown after a product is copied into
        // one's own; none: no review is asked for.
        ReviewPrompt *reviewPrompt = nullptr;
    };

    explicit ProductController(Dependencies uses, QObject *parent = nullptr);
    ~ProductController() override;

    // Start hook: from now on writes each list back after every change, and
    // restores "products", "myProducts" and "popular_products", decoded off
    // the UI thread. A list changed before its stored copy arrives keeps the
    // change (which is saved); that copy is dropped.
    void onInit();
    // True while the stored lists are being read.
    bool restoring() const { return m_restoreRuns > 0; }

    // ---- State ----------------------------------------------------------------
    const QList<Product> &products() const { return m_products; }
    const QList<Product> &myProducts() const { return m_myProducts; }
    const QList<Product> &popularProducts() const { return m_popularProducts; }
    const Product &product() const { return m_product; }
    void setProduct(const Product &product);
    int photoIndex() const { return m_photoIndex; }
    void setPhotoIndex(int index);
    const std::optional<Collection> &collection() const { return m_collection; }
    void setCollection(std::optional<Collection> collection);
    bool loading() const { return m_loading; }
    bool productLoading() const { return m_productLoading; }
    bool saving() const { return m_saving; }
    const Pagination &pagination() const { return m_pagination; }
    void setPagination(const Pagination &pagination);
    // The paging state a fresh list starts from.
    static Pagination freshPagination();

    RecordListModelBase *productsModel() { return &m_productsModel; }
    RecordListModelBase *myProductsModel() { return &m_myProductsModel; }
    RecordListModelBase *popularProductsModel() { return &m_popularModel; }

    // True when the two records denote one product: the same positive id, or
    // both unsaved with the same uid.
    static bool sameProduct(const Product &a, const Product &b);

    // ---- Loading, views, merging ---------------------------------------------
    // The product with that id: `newProduct` when given; the current one when
    // it has the id; else the cached entry; else (or with `refresh`) the
    // server's. None when the server gives none. Throws InvalidProductId,
    // before any request, for an id that is not decimal text.
    QCoro::Task<std::optional<Product>> getProduct(std::optional<QString> productId,
        std::optional<Product> newProduct = std::nullopt, bool refresh = false);
    // The product page's load: as getProduct, with a refused load (or an id
    // that is no number) telling `loadError` instead of failing.
    // An id of 0 is a new product: the current one when it is unsaved and
    // has `uid` (or no uid is asked for), else a fresh one (newProduct).
    Q_INVOKABLE void open(const QString &productId, bool refresh = false, const QString &uid = {});
    // "P-<user>-<shop or the word shop>-<microseconds since the epoch>".
    static QString newProductUid(qint64 userId, qint64 shopId, qint64 epochMicros);
    // A product not saved yet, of the current shop when there is one: its
    // uid, the shop, the shop as its one vendor, no collection and the
    // shop's currency. A uid left empty is made afresh.
    Product newProduct(QString uid = {}) const;
    // The product page's "New": a new product becomes the current one; the
    // route that shows it.
    Q_INVOKABLE QString startNewProduct();
    QString loadError() const { return m_loadError; }
    void setLoadError(const QString &error);
    // The product list page's next page, and its pull to refresh (a fresh
    // paging state first). Every page of a list asks with the same section
    // and shop; `shopId` is the route's text, and one that is no number asks
    // nothing.
    Q_INVOKABLE void searchNext(const QString &section = {}, const QString &shopId = {});
    Q_INVOKABLE void restartSearch(const QString &section = {}, const QString &shopId = {});
    Q_INVOKABLE void removeProduct(qint64 id);
    // Records a view of the current product for a buyer; never awaited.
    void viewProduct();
    void addProduct(const Product &product);
    void addProducts(const QList<Product> &products);
    Q_INVOKABLE void addProductToMy(const Product &product);
    // Those of `myProducts` that the signed-in person owns: the stored list
    // outlives a sign-out, so it may still hold the last person's. None
    // signed out.
    QList<Product> ownProducts() const;
    QVariantList ownProductChoices() const;
    // Asks the server for the signed-in person's own products ("my" and
    // "me"), a page of them; those they own join `myProducts`. Never awaited.
    Q_INVOKABLE void loadOwnProducts();
    QCoro::Task<> fetchOwnProducts();

    // ---- Sharing -----------------------------------------------------------------
    // The language code of the language setting, "en" when none is set.
    QString languageCode() const;
    // "https://<host>/products/<id>?&l=<language>".
    QString shareLink(const Product &product) const;
    // The formatted price, a blank and the title; the title alone at price 0.
    static QString socialTitle(const Product &product);
    // Builds the link (short when asked) and opens the share page; gives the link.
    QCoro::Task<QString> shareProduct(Product product, bool shortLink = false);
    Q_INVOKABLE void share(const Product &product, bool shortLink = false);

    // ---- Saving --------------------------------------------------------------------
    // Remembers a file the person picked or edited on this machine, so that a
    // save may read it.
    Q_INVOKABLE void notePickedFile(const QString &path);
    // Sends the current product; true when the server took it. Without a
    // reply the product is kept on this machine ("Connection error. Product
    // saved locally").
    QCoro::Task<bool> save();
    // The save button: a saved product goes into the current shop's
    // products when it is the shop's, then `saved` tells the page.
    Q_INVOKABLE void saveProduct();
    // Sends a product kept on this machine; true when the server took it.
    QCoro::Task<bool> saveOld(Product product);
    // The text fields of a product's save form, in the order the server reads them.
    static ApiForm productForm(const Product &product, bool *withSell = nullptr);

    // ---- Other operations -------------------------------------------------------
    QCoro::Task<QList<Product>> searchProductsFromServer(QString section = {}, qint64 shopId = 0);
    QCoro::Task<> copyProduct(Product product, std::optional<Collection> collection = std::nullopt);
    // A copy into the current collection, or (`intoCollection` false) none.
    Q_INVOKABLE void copy(const Product &product, bool intoCollection = true);
    // The detail list's copy: a copy without collection, then the store's
    // review prompt when the platform has one.
    Q_INVOKABLE void copyToMyProducts(const Product &product);
    // A collection chosen for a product: the signed-in person's own product
    // goes into it; another person's is copied into their catalogue with
    // that collection. Signed out, neither: the person is asked to sign in.
    // Never awaited.
    Q_INVOKABLE void putInCollection(const Collection &collection, const Product &product);
    // Opens the new-collection form; the collection it saves takes the
    // product as putInCollection does. Left without saving, nothing more.
    Q_INVOKABLE void putInNewCollection(const Product &product);
    // Deletes the product on the server and, for a shop's product, every
    // listing of it here. A refusal shows the server's message.
    QCoro::Task<bool> deleteProduct(qint64 id);
    // Applies the product's new status here and sends it; a refusal puts the
    // old record back and shows the server's message.
    QCoro::Task<bool> updateStatus(Product product);
    // The publish switch: published (status 1 or more) becomes 0, else 1.
    Q_INVOKABLE void togglePublished();
    // The owner's editors: a field of the current product changes in place.
    Q_INVOKABLE void editTitle(const QString &title);
    Q_INVOKABLE void editDescription(const QString &description);
    Q_INVOKABLE void editPrices(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);
    // The variants page's results for the current product: a saved variant
    // takes the place of its entry (same positive id or uid), a deleted one
    // leaves; the product's listing here then carries the product.
    Q_INVOKABLE void keepVariant(const Variant &variant);
    Q_INVOKABLE void dropVariant(const Variant &variant);
    // A fresh current product and the paste-a-link dialog.
    Q_INVOKABLE void createProductFromLink();
    // The dialog's "Load preview": false with "Invalid link." when the link
    // is no address with an absolute path.
    Q_INVOKABLE bool loadPreview();
    Q_INVOKABLE void setLink(const QString &link);
    // True for an address a "Visit website" may open outside: http(s) only.
    Q_INVOKABLE static bool canOpenLink(const QString &link);

    // Notifies the views that the current product changed in place.
    void notifyProduct();

Q_SIGNALS:
    void changed();
    void photoIndexChanged();
    void productChanged();
    void productsChanged();
    void myProductsChanged();
    void ownProductsChanged();
    void popularProductsChanged();
    // The share page is to open with this link; `text` is what its "Share"
    // button hands the device.
    void shareRequested(const QString &link, const QString &text);
    // The save button's save went through; `created` when the product had
    // no id before.
    void saved(const Product &product, bool created);
    // A delete from the product page went through.
    void productDeleted(qint64 id);

private:
    MessageService *messages() const;
    // The signed-in person's user id; 0 signed out.
    qint64 signedInUserId() const;
    QList<ApiForm::File> photoParts(const Product &product, bool old) const;
    void replaceEverywhere(const Product &old, const Product &saved);
    void keepOffline(const Product &product);
    void syncListing();
    void keepInShop(const Product &saved);
    void writeList(const QString &key, const QList<Product> &list) const;
    QCoro::Task<> restoreLists();

    Dependencies m_deps;
    QList<Product> m_products;
    QList<Product> m_myProducts;
    QList<Product> m_popularProducts;
    Product m_product;
    std::optional<Collection> m_collection;
    int m_photoIndex = 0;
    bool m_loading = false;
    bool m_productLoading = false;
    bool m_saving = false;
    Pagination m_pagination;
    QString m_loadError;
    bool m_watching = false;
    // The lists whose stored copy is still wanted (ProductStoredList bits): a
    // change of the list takes its bit off.
    unsigned m_unrestored = 0;
    int m_restoreRuns = 0;
    RecordListModel<Product, QString> m_productsModel;
    RecordListModel<Product, QString> m_myProductsModel;
    RecordListModel<Product, QString> m_popularModel;
};
