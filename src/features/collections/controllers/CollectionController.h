#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/Pagination.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"
#include "services/ApiForm.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class AuthController;
class CollectionProvider;
class DataController;
class KvContainer;
class MessageService;
class ProductController;
class ShopController;
class ViewProvider;
struct Sell;
template<class E> class RowAsSent;
namespace objectbox {
struct Sell;
}
struct Shop;
struct Wish;

// The one controller of collections: the collection listing and the user's
// own collections (each paged), the choice made on the collection picker,
// the collection shown or edited, and the operations that load, save, fill,
// publish, copy, share and delete collections. "collections" and
// "newcollections" of the container "collections" mirror two of the lists.
//
// Unsaved collections have no id and are told apart by their uid.
class CollectionController : public QObject, public Singleton<CollectionController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *collections READ collectionsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *myCollections READ myCollectionsModel CONSTANT)
    Q_PROPERTY(Collection collection READ collection WRITE setCollection NOTIFY collectionChanged)
    Q_PROPERTY(QList<Collection> selectedCollections READ selectedCollections WRITE setSelectedCollections
            NOTIFY changed)
    // What the pages read of the current collection.
    Q_PROPERTY(double collectionId READ collectionId NOTIFY collectionChanged)
    Q_PROPERTY(double collectionShopId READ collectionShopId NOTIFY collectionChanged)
    Q_PROPERTY(bool collectionPublished READ collectionPublished NOTIFY collectionChanged)
    Q_PROPERTY(bool collectionHasShop READ collectionHasShop NOTIFY collectionChanged)
    // The current collection's shop record (an empty shop when it has none).
    Q_PROPERTY(Shop collectionShop READ collectionShop NOTIFY collectionChanged)
    // A bundle's products, or the products a wish list's wishes name.
    Q_PROPERTY(QList<Product> collectionProducts READ collectionProducts NOTIFY collectionChanged)
    // The current collection's photos, as `photo` values.
    Q_PROPERTY(QVariantList collectionPhotos READ collectionPhotos NOTIFY collectionChanged)
    Q_PROPERTY(double collectionsTotal READ collectionsTotal NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMyCollections READ loadingMyCollections NOTIFY changed)
    Q_PROPERTY(bool loadingCollection READ loadingCollection NOTIFY changed)
    // The collection the page asked for: 0 on its way, 1 shown, 2 not found.
    Q_PROPERTY(int openState READ openState NOTIFY changed)
    // The id of the collection last asked for (0: a new one).
    Q_PROPERTY(double askedId READ askedId NOTIFY changed)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY changed)
    Q_PROPERTY(int photoIndex READ photoIndex WRITE setPhotoIndex NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ pagination WRITE setPagination NOTIFY changed)
    Q_PROPERTY(Pagination myPagination READ myPagination WRITE setMyPagination NOTIFY changed)
    Q_PROPERTY(QList<Category> categories READ categories WRITE setCategories NOTIFY changed)
    // Changes with every change of the category filter, not only of its size.
    Q_PROPERTY(int categoryRevision READ categoryRevision NOTIFY changed)
    // The current collection's categories and their names joined by ", ".
    Q_PROPERTY(QList<Category> collectionCategories READ collectionCategories NOTIFY collectionChanged)
    Q_PROPERTY(QString collectionCategoryNames READ collectionCategoryNames NOTIFY collectionChanged)
    // Counts the views read as numbers.
    Q_PROPERTY(int collectionOrders READ collectionOrders NOTIFY collectionChanged)
    Q_PROPERTY(int collectionStock READ collectionStock NOTIFY collectionChanged)

public:
    struct Dependencies
    {
        // The data hub: the shop's listings and the local store.
        DataController *hub = nullptr;
        // The current shop and its fetch.
        ShopController *shops = nullptr;
        // The signed-in user's shops and wishes.
        AuthController *session = nullptr;
        // The catalogue, which keeps the products a collection brings.
        ProductController *products = nullptr;
        // The container "collections"; none keeps the lists in memory only.
        KvContainer *container = nullptr;
        MessageService *messages = nullptr; // required
        // The collection's share link for an id and a language code.
        std::function<QString(qint64 collectionId, QString language)> shareLink = {};
        // The language code of the language setting ("en" when none).
        std::function<QString()> language = {};
        // The codes of the language list; none: English and French.
        std::function<QStringList()> languageCodes = {};
        // The dynamic-link builder (see ProductController).
        std::function<QCoro::Task<QString>(
            QString description, QString image, QString title, QString link, bool shortLink)>
            buildLink = {};
        // Told of a saved or filled collection: the wish, will and listing
        // controllers put it where they hold it.
        std::function<void(const Collection &)> wishCollectionChanged = {};
        std::function<void(const Collection &)> willCollectionChanged = {};
        std::function<void(const Collection &)> sellCollectionChanged = {};
        // Takes the wish a new wish list was saved in into the user's own wishes.
        std::function<void(const Wish &)> addMyWish = {};
        // The server's collections and the views it counts; required.
        CollectionProvider *collections = nullptr;
        ViewProvider *views = nullptr;
    };

    explicit CollectionController(Dependencies uses, QObject *parent = nullptr);
    ~CollectionController() override;

    // Start hook: restores "collections" and "newcollections" (decoded off
    // the UI thread) and writes each back after every change.
    void onInit();
    bool restoring() const { return m_restoreRuns > 0; }

    // ---- State ----------------------------------------------------------------------
    const QList<Collection> &collections() const { return m_collections; }
    const QList<Collection> &newCollections() const { return m_newCollections; }
    const QList<Collection> &myCollections() const { return m_myCollections; }
    const QList<Collection> &selectedCollections() const { return m_selected; }
    void setSelectedCollections(const QList<Collection> &chosen);
    const Collection &collection() const { return m_collection; }
    void setCollection(const Collection &collection);
    double collectionId() const { return double(m_collection.id.value_or(0)); }
    double collectionShopId() const { return double(m_collection.shopId.value_or(0)); }
    bool collectionPublished() const { return m_collection.status == CollectionStatus::Published; }
    bool collectionHasShop() const { return bool(m_collection.shop); }
    Shop collectionShop() const;
    const QList<Category> &collectionCategories() const { return m_collection.categories; }
    QString collectionCategoryNames() const;
    int collectionOrders() const { return int(m_collection.orderProductsCount); }
    int collectionStock() const { return int(m_collection.stock); }
    QList<Product> collectionProducts() const;
    QVariantList collectionPhotos() const;
    // The products of collectionProducts whose title holds `term`, in any case.
    Q_INVOKABLE QList<Product> productsMatching(const QString &term) const;
    Q_INVOKABLE static double idOf(const Collection &collection) { return double(collection.id.value_or(0)); }
    double collectionsTotal() const { return double(m_pagination.total); }
    bool loading() const { return m_loading; }
    bool loadingMyCollections() const { return m_loadingMine; }
    bool loadingCollection() const { return m_loadingCollection; }
    enum OpenState { Opening = 0, Shown = 1, NotFound = 2 };
    Q_ENUM(OpenState)
    int openState() const { return m_openState; }
    double askedId() const { return double(m_askedId); }
    QString term() const { return m_term; }
    void setTerm(const QString &term);
    int photoIndex() const { return m_photoIndex; }
    void setPhotoIndex(int index);
    const Pagination &pagination() const { return m_pagination; }
    void setPagination(const Pagination &pagination);
    const Pagination &myPagination() const { return m_myPagination; }
    void setMyPagination(const Pagination &pagination);
    const QList<Category> &categories() const { return m_categories; }
    void setCategories(const QList<Category> &categories);
    int categoryRevision() const;
    // A fresh paging record, with "my" as given.
    Q_INVOKABLE static Pagination freshPagination(bool my = false);

    RecordListModelBase *collectionsModel() { return &m_collectionsModel; }
    RecordListModelBase *myCollectionsModel() { return &m_myModel; }

    // True when both denote one collection: the same positive id, or both
    // unsaved with the same uid.
    static bool sameCollection(const Collection &a, const Collection &b);
    // "C-<user>[-<shop>]-<microseconds since the epoch>".
    static QString newCollectionUid(qint64 userId, std::optional<qint64> shopId, qint64 epochMicros);

    // ---- Loading ----------------------------------------------------------------------
    QCoro::Task<> getCollectionsFromServer(QString section = {});
    QCoro::Task<> getMyCollectionsFromServer();
    Q_INVOKABLE void loadCollections(const QString &section = {});
    Q_INVOKABLE void loadMyCollections();
    // The pull to refresh of "/collections": a signed-in user's list starts
    // again from its first page; a guest's stays.
    Q_INVOKABLE void refreshCollections();
    // The picker's pull to refresh: the first page again, rows kept.
    Q_INVOKABLE void refreshMyCollections();
    // The category chips and the filter dialog: the listing again from its
    // first page with that filter.
    Q_INVOKABLE void toggleCategory(const Category &category);
    Q_INVOKABLE void applyCategories(const QList<Category> &categories, const QString &section = {});
    Q_INVOKABLE void reloadCollections(const QString &section = {});
    // The collection search: `term` searched from page 1 ("my" as given),
    // the rows emptied; then the next page with the term again.
    Q_INVOKABLE void searchCollections(const QString &term, const QString &section, bool my);
    Q_INVOKABLE void moreCollections(const QString &term, const QString &section);
    // The filter dialog's choice of categories, `category` values.
    Q_INVOKABLE void chooseCategories(const QVariantList &categories);
    Q_INVOKABLE bool hasCategory(qint64 categoryId) const;

    // The collection with that id (see the comment in the .cpp); none when
    // the server gives none.
    QCoro::Task<std::optional<Collection>> getCollection(std::optional<QString> collectionId,
        std::optional<QString> shopId = std::nullopt, std::optional<Collection> col = std::nullopt,
        std::optional<QString> ref = std::nullopt, bool refresh = false);
    // The collection page's load of its route's values ("" for none).
    Q_INVOKABLE void open(const QString &collectionId, const QString &shopId = {}, const QString &uid = {},
        bool refresh = false);
    // Records a view of the current collection for a buyer; never awaited.
    void viewCollection();
    // Puts a collection into the listing: in place of its entry, else first.
    Q_INVOKABLE void addCollection(const Collection &collection);

    // ---- Saving -------------------------------------------------------------------------
    // The form every save posts; `withWish` for saveNew.
    static ApiForm collectionForm(const Collection &collection, bool withWish);
    // Sends the current collection; true when the server took it.
    QCoro::Task<bool> save();
    // The collection page's Save: `saved` tells the page, and a caller
    // waiting on the form (openFormAndWait) takes the saved collection.
    Q_INVOKABLE void saveCollection();
    // Opens the collection form of `route` and waits for it: the collection
    // it saved, or none when it was left without saving.
    static QCoro::Task<std::optional<Collection>> openFormAndWait(
        QPointer<CollectionController> collections, QString route);
    // The product of uid `uid`, once its form saved it, goes into
    // `collection`: by toggleProduct while it is the current collection,
    // else by addProductToCollection. For entries on views that go before
    // the form is done.
    void takeWhenSaved(const QString &uid, const Collection &collection);

    // A collection page made: its number, which its going names.
    Q_INVOKABLE int formOpened() { return ++m_lastForm; }
    // The collection page `form` going: the caller waiting on that page gets
    // no collection from it. A page goes only once its pop has played, so
    // the number keeps a page left earlier from closing the next one.
    Q_INVOKABLE void closeForm(int form);
    // Sends a new collection; the server's copy, or none.
    QCoro::Task<std::optional<Collection>> saveNew(Collection collection);
    // Sends a collection whose listing was kept unsaved; true when taken.
    QCoro::Task<bool> saveOld(Collection collection);
    // The products editor's rename: `title` becomes the current collection's
    // title and its name in English and French, and saveNew sends it. The
    // editor keeps its own changes; from the server's copy it takes the id
    // (and owner), so that the next rename changes this collection instead
    // of making another. "Couldn't save wishlist" when none comes back.
    QCoro::Task<bool> renameCollection(QString title);
    Q_INVOKABLE void rename(const QString &title);

    // ---- Other operations -----------------------------------------------------------
    // Puts a product into a collection here and on the server.
    void addProductToCollection(Collection collection, Product product);
    // The picker's tap: a product (or one variant of it, `variantId` > 0) into
    // the current collection, or out of it, told to the server at once. A
    // refused change is undone and the server's word shown.
    Q_INVOKABLE void toggleProduct(const Product &product, qint64 variantId = 0);
    bool holdsProduct(qint64 productId, qint64 variantId = 0) const;
    Q_INVOKABLE bool holds(const Product &product) const { return holdsProduct(product.id); }
    // True when the server took the status the collection carries.
    QCoro::Task<bool> updateStatus(Collection collection);
    Q_INVOKABLE void togglePublished();
    QCoro::Task<bool> deleteCollection(qint64 id);
    // The delete control: once the server took the deletion, the collection
    // leaves the lists (and collectionDeleted tells the wishes); a refusal
    // shows the server's word and leaves everything as it was.
    QCoro::Task<bool> removeCollection(Collection collection);
    QCoro::Task<> copyCollection(Collection collection);
    Q_INVOKABLE void copy(const Collection &collection);
    // The link of shareLink with the language setting ("en" when none).
    Q_INVOKABLE QString shareLink(const Collection &collection) const;
    static QString socialTitle(const Collection &collection);
    QCoro::Task<QString> shareCollection(Collection collection, bool shortLink = false);
    Q_INVOKABLE void share(const Collection &collection, bool shortLink = false);
    Q_INVOKABLE bool canEdit(const Collection &collection) const;

    // The collection's editors change the current collection in place
    // (CollectionEdits.cpp). A wish list has one title and one description,
    // written into every language's entry; a shop's collection one per
    // language, the title and description being the current language's.
    Q_INVOKABLE void editTitle(const QString &title);
    Q_INVOKABLE void editTitleIn(const QString &code, const QString &title);
    Q_INVOKABLE void editDescription(const QString &description);
    Q_INVOKABLE void editDescriptionIn(const QString &code, const QString &description);
    // The current collection's entry of `name` / `info` for a language.
    Q_INVOKABLE QString titleIn(const QString &code) const;
    Q_INVOKABLE QString descriptionIn(const QString &code) const;
    // The price calculator's six values, all at once.
    Q_INVOKABLE void editPrices(double price, double costPrice, double profit, double reduction,
        const QString &profitType, const QString &reductionType);
    // A category in or out of the current collection (by id).
    Q_INVOKABLE void toggleCollectionCategory(const Category &category);
    Q_INVOKABLE bool collectionHasCategory(qint64 categoryId) const;
    // An unsaved collection moves to one of the user's shops; a saved one
    // keeps its shop.
    Q_INVOKABLE void chooseShop(const Shop &shop);
    // The language codes the editors write (the language list's).
    QStringList languageCodes() const;
    // The photo manager's list (of `photo` values); sent by the next save.
    Q_INVOKABLE void editPhotos(const QVariantList &photos);
    Q_INVOKABLE void notifyCollection();

    // The picker's choice (MyCollectionsPage).
    Q_INVOKABLE void toggleSelected(const Collection &collection);
    bool isSelected(qint64 id) const;
    Q_INVOKABLE bool chosen(const Collection &collection) const
    {
        return isSelected(collection.id.value_or(0));
    }
    // Opens the picker on `initial` and gives the choice once it is left.
    QCoro::Task<QList<Collection>> selectCollections(QList<Collection> initial);
    // The product details' "Select": the choice becomes the current
    // product's collections.
    Q_INVOKABLE void chooseProductCollections();
    // The picker is left (back or "Select"): its choice is handed back.
    Q_INVOKABLE void finishSelection();

Q_SIGNALS:
    void changed();
    void collectionChanged();
    void collectionsChanged();
    void newCollectionsChanged();
    void myCollectionsChanged();
    void shareRequested(const QString &link, const QString &text);
    // The page's Save went through: the saved collection's route follows.
    void saved(const Collection &collection);
    // The collection page `form` closed: with the collection it saved, or
    // without.
    void formClosed(int form, bool withCollection, const Collection &collection);
    // The products editor's rename was answered.
    void renamed(bool ok);
    void collectionDeleted(qint64 id);
    void selectionFinished(const QList<Collection> &chosen);

private:
    MessageService *messages() const;
    // `map`'s entry for `code` becomes `text`; `shown` the current language's.
    void editInLanguage(Json &map, QString &shown, const QString &code, const QString &text);
    void tellSaved(const Collection &saved);
    void takeWish(const Wish &wish);
    void keepUnsaved(const Collection &collection);
    // With `asSent`, the store and the hub take the reply only while the
    // stored listing is as it was sent.
    void mergeListing(const Sell &offer, const Collection &sent, bool byUid,
        const RowAsSent<objectbox::Sell> *asSent = nullptr);
    void writeList(const QString &key, const QList<Collection> &list) const;
    QCoro::Task<> restoreLists();
    QCoro::Task<> sendToggle(Collection before, Product product, qint64 variantId, bool adding);

    Dependencies m_deps;
    int m_lastForm = 0;
    // The collection each started product goes into once saved, by uid.
    QHash<QString, Collection> m_awaitedProducts;
    QList<Collection> m_collections;
    QList<Collection> m_newCollections;
    QList<Collection> m_myCollections;
    QList<Collection> m_selected;
    Collection m_collection;
    bool m_loading = false;
    bool m_loadingMine = false;
    bool m_loadingCollection = false;
    int m_openState = Shown;
    qint64 m_askedId = 0;
    // Counts the collections asked of the server: only the last one asked
    // becomes current when it lands.
    quint64 m_openTurn = 0;
    bool m_saving = false;
    QString m_term;
    int m_photoIndex = 0;
    Pagination m_pagination;
    Pagination m_myPagination;
    QList<Category> m_categories;
    bool m_watching = false;
    unsigned m_unrestored = 0;
    int m_restoreRuns = 0;
    RecordListModel<Collection, QString> m_collectionsModel;
    RecordListModel<Collection, QString> m_myModel;
};
