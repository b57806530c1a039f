#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/Gift.h"
#include "models/shop/Pagination.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "models/shop/Slide.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>

class CategoryCache;

// One button of the listing lists' style switch.
struct DisplayStyle
{
    Q_GADGET
    Q_PROPERTY(QString style MEMBER style)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int size MEMBER size)
    Q_PROPERTY(bool current MEMBER current)

public:
    bool operator==(const DisplayStyle &) const = default;
    QString style;
    QString icon;
    int size = 32;
    // The style the lists show now.
    bool current = false;
};

// The buttons of `styles` (of "grid", "list", "list-tile" and "swipe"), in
// that order, the one of `current` marked.
QVariantList displayStyleButtons(const QStringList &styles, const QString &current);
Q_DECLARE_METATYPE(DisplayStyle)
class HomeProvider;
class Json;
class KvContainer;
class SellProvider;

// The marketplace listings shared by every screen, held for the whole run:
// the market feed with its paging, the popular, new and promotion listings,
// the top collections and categories, every category (the one list of
// CategoryCache), the categories chosen as market filter, and how listing
// lists are drawn. "sells", the display style and the gift request are
// restored from the container "sells" by the start hook, off the UI thread.
// Views bound to it are drawn again on `changed`.
//
// Every list is filled where its rows enter: a listing without a currency
// code takes its shop's (see fillCurrency), so no delegate writes a record.
class SellController : public QObject, public Singleton<SellController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *popular READ popularModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *newSells READ newSellsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *promotions READ promotionsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *topCollections READ topCollectionsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *topCategories READ topCategoriesModel CONSTANT)
    Q_PROPERTY(bool popularLoaded READ popularLoaded NOTIFY changed)
    Q_PROPERTY(bool newSellsLoading READ newSellsLoading NOTIFY changed)
    Q_PROPERTY(bool newSellsLoaded READ newSellsLoaded NOTIFY changed)
    Q_PROPERTY(bool promotionLoading READ promotionLoading NOTIFY changed)
    Q_PROPERTY(RecordListModelBase *sells READ sellsModel CONSTANT)
    Q_PROPERTY(Pagination sellsPagination READ sellsPagination NOTIFY changed)
    // The products of the feed's product listings, for the pickers.
    Q_PROPERTY(QVariantList marketProducts READ marketProductChoices NOTIFY changed)
    Q_PROPERTY(bool loadingSells READ loadingSells NOTIFY changed)
    Q_PROPERTY(
        QList<Category> selectedCategories READ selectedCategories WRITE setSelectedCategories NOTIFY changed)
    Q_PROPERTY(QList<Category> categories READ categories NOTIFY changed)
    Q_PROPERTY(Pagination categoriesPagination READ categoriesPagination WRITE setCategoriesPagination NOTIFY
            changed)
    Q_PROPERTY(bool loadingCategories READ loadingCategories NOTIFY changed)
    Q_PROPERTY(QString categoryFilter READ categoryFilter WRITE setCategoryFilter NOTIFY changed)
    Q_PROPERTY(bool gridView READ gridView WRITE setGridView NOTIFY changed)
    Q_PROPERTY(QString viewStyle READ viewStyle WRITE setViewStyle NOTIFY changed)
    Q_PROPERTY(bool swipeView READ swipeView WRITE setSwipeView NOTIFY changed)
    Q_PROPERTY(bool showFilters READ showFilters WRITE setShowFilters NOTIFY changed)
    Q_PROPERTY(Gift gift READ gift WRITE setGift NOTIFY changed)
    Q_PROPERTY(Pagination topCollectionsPagination READ topCollectionsPagination NOTIFY changed)
    Q_PROPERTY(Pagination topCategoriesPagination READ topCategoriesPagination NOTIFY changed)

public:
    struct Dependencies
    {
        // The container the popular, new and top-collection lists are
        // restored from and kept in; none keeps them in memory only.
        KvContainer *box = nullptr;
        // The server's offers; required.
        SellProvider *sells = nullptr;
        // The server's categories and collections; required.
        HomeProvider *home = nullptr;
    };

    explicit SellController(Dependencies uses, QObject *parent = nullptr);
    ~SellController() override;

    // Start hook: restores "sells", "gridview", "view_style_sell",
    // "swipeView", "slides" and "gift" (decoded off the UI thread); a value
    // set before its restore ends is kept. Each is written back on change.
    void onInit();
    bool restoring() const { return m_restoreRuns > 0; }

    // The one category list (kept in "settings"); none: this controller's own.
    void setCategoryCache(CategoryCache *cache);
    // Asked by loadData for the newest shops near the user.
    void setNewShopsLoader(std::function<void()> load) { m_loadNewShops = std::move(load); }

    // ---- Listing queries, shared by every listing list --------------------------------
    // The price range: a maximum below a given minimum swaps the two (in the
    // fields too); a minimum alone is sent as a minimum, a maximum alone as a
    // maximum. Nothing is sent when both are 0.
    static void putPriceRange(Json &query, qint64 &minPrice, qint64 &maxPrice);
    // "order_by" and "direction" from "field:direction"; nothing for "".
    static void putOrder(Json &query, const QString &order);
    // The JSON text of the categories' ids, then `extra` when above 0.
    static QString categoryIds(const QList<Category> &categories, qint64 extra = 0);
    // The stored search a listing reply's "extra" carries, if any.
    static std::optional<Search> searchOf(const Json &extra);
    // A fresh paging record of `perPage`, newest first.
    Q_INVOKABLE static Pagination freshPagination(qint64 perPage = 20);

    // A listing (and the product and collection it offers) without a
    // currency code takes its shop's, or "" without a shop.
    static void fillCurrency(Sell &sell);
    static void fillCurrency(QList<Sell> &sells);

    RecordListModel<Sell> *popularModel() { return &m_popular; }
    RecordListModel<Sell> *newSellsModel() { return &m_newSells; }
    RecordListModel<Sell> *promotionsModel() { return &m_promotions; }
    RecordListModel<Collection> *topCollectionsModel() { return &m_topCollections; }
    RecordListModel<Category> *topCategoriesModel() { return &m_topCategories; }

    const QList<Sell> &popular() const { return m_popular.records(); }
    void setPopular(QList<Sell> sells);
    // Rows a see-all dialog loaded after the section's own: added behind the
    // rows held, a listing already held kept once.
    void appendPopular(QList<Sell> sells);
    bool popularLoaded() const { return m_popularLoaded; }
    void setPopularLoaded(bool loaded);

    const QList<Sell> &newSells() const { return m_newSells.records(); }
    const QList<Sell> &promotions() const { return m_promotions.records(); }
    const QList<Collection> &topCollections() const { return m_topCollections.records(); }
    const QList<Category> &topCategories() const { return m_topCategories.records(); }
    bool newSellsLoading() const { return m_newSellsLoading; }
    bool newSellsLoaded() const { return m_newSellsLoaded; }
    bool promotionLoading() const { return m_promotionLoading; }
    Pagination topCollectionsPagination() const { return m_topCollectionsPagination; }
    Pagination topCategoriesPagination() const { return m_topCategoriesPagination; }

    // ---- The market feed ----------------------------------------------------------------
    RecordListModel<Sell> *sellsModel() { return &m_sells; }
    const QList<Sell> &sells() const { return m_sells.records(); }
    Q_INVOKABLE void setSells(QList<Sell> sells);
    // The products the feed's listings of type "product" offer, in order.
    QList<Product> marketProducts() const;
    QVariantList marketProductChoices() const;
    Pagination sellsPagination() const { return m_sellsPagination; }
    bool loadingSells() const { return m_loadingSells; }
    // The next page of the feed (with `newSells`, page 1 again); merged by
    // id, and only this page's rows kept under "sells".
    QCoro::Task<> getSellsFromServer(bool newSells = false);
    Q_INVOKABLE void loadSells(bool newSells = false);
    // The market again from page 1, with the categories and newest shops.
    Q_INVOKABLE void loadData();

    // ---- Categories ---------------------------------------------------------------------
    QList<Category> selectedCategories() const { return m_selectedCategories; }
    Q_INVOKABLE void setSelectedCategories(const QList<Category> &categories);
    Q_INVOKABLE void selectCategory(const Category &category) { setSelectedCategories({ category }); }
    Q_INVOKABLE void clearSelectedCategories() { setSelectedCategories({}); }
    // Out of the chosen categories when there, else in.
    Q_INVOKABLE void toggleSelectedCategory(const Category &category);
    // The category dialog's choice (a list of categories from a view).
    Q_INVOKABLE void chooseCategories(const QVariantList &categories);
    static QList<Category> categoriesOf(const QVariantList &categories);
    // A picker's categories (`category` values) put among every category:
    // each replaces the one of its id, or is appended, and the list is kept.
    Q_INVOKABLE void keepCategories(const QVariantList &categories);
    Q_INVOKABLE bool isSelectedCategory(double categoryId) const;
    const QList<Category> &categories() const;
    Pagination categoriesPagination() const { return m_categoriesPagination; }
    void setCategoriesPagination(const Pagination &paging);
    bool loadingCategories() const { return m_loadingCategories; }
    QString categoryFilter() const { return m_categoryFilter; }
    void setCategoryFilter(const QString &text);
    // The categories whose name holds categoryFilter, in any case.
    QList<Category> filteredCategories() const;
    // The same, and every category, for views.
    Q_INVOKABLE QVariantList getCategories() const;
    Q_INVOKABLE QVariantList categoryList() const;
    Q_INVOKABLE QVariantList topCategoryList() const;
    // The category of that id among the top categories, else all; none: id 0.
    Q_INVOKABLE Category category(double categoryId) const;
    // Asks "/types" (500 a page, with counts) unless categories are held or
    // loading; `reload` asks again from a fresh paging record.
    Q_INVOKABLE void searchTypeFromServer(bool reload = false);
    // The categories page's end: page 1 of 20 by "updated_at", asked only
    // while no category is held.
    Q_INVOKABLE void categoriesEndReached();

    // ---- How listing lists are drawn ---------------------------------------------------
    bool gridView() const { return m_gridView; }
    void setGridView(bool grid);
    QString viewStyle() const { return m_viewStyle; }
    void setViewStyle(const QString &style);
    bool swipeView() const { return m_swipeView; }
    void setSwipeView(bool swipe);
    bool showFilters() const { return m_showFilters; }
    void setShowFilters(bool shown);
    // The style switch's buttons (DisplayStyle values): grid, list,
    // list-tile and swipe.
    Q_INVOKABLE QVariantList displayStyles() const;
    // A style button: "swipe" sets swipeView, any other clears it.
    Q_INVOKABLE void chooseStyle(const QString &style);

    const Gift &gift() const { return m_gift; }
    void setGift(const Gift &gift);

    // The loaders of the sections. Each gives whether it started (or
    // succeeded, as its comment says).
    QCoro::Task<bool> getNewsellsFromServer();
    // True when a good reply made the promotion list.
    QCoro::Task<bool> getPromotionsFromServer();
    // True when a good reply was merged into the top categories.
    QCoro::Task<bool> searchTopCategoriesFromServer();
    // True when a good reply replaced the top collections.
    QCoro::Task<bool> searchTopCollectionsFromServer();

    // The same loads for views, which read only what they change.
    Q_INVOKABLE void loadNewSells();
    Q_INVOKABLE void loadPromotions();
    Q_INVOKABLE void loadTopCategories();
    Q_INVOKABLE void loadTopCollections();

    // The first listing of type "product" offering this product takes it.
    void productChanged(const Product &product);
    // The first listing of type "collection" offering it takes it.
    void collectionChanged(const Collection &collection);

    Q_INVOKABLE void notifyListeners() { Q_EMIT changed(); }

    // The service's slides, shared by every slide show of the run: one
    // placeholder slide without an id until the first slide show's load
    // answers. Whether they were asked for stays set for the whole run.
    const QList<Slide> &slides() const { return m_slides; }
    void setSlides(QList<Slide> slides);
    bool slidesLoaded() const { return m_slidesLoaded; }
    void setSlidesLoaded(bool loaded) { m_slidesLoaded = loaded; }

Q_SIGNALS:
    void changed();

private:
    // Each category replaces the held one of its id, or is appended.
    void putCategories(const QList<Category> &categories);
    void keep(const QString &key, const QList<Sell> &sells);
    void keepCollections();
    void keepValue(const QString &key, const QByteArray &json, unsigned restoredBit);
    QCoro::Task<> restore();
    QCoro::Task<> fetchTypes(bool reload);

    KvContainer *m_box = nullptr;
    SellProvider *m_sellProvider;
    HomeProvider *m_home;
    RecordListModel<Sell> m_popular;
    RecordListModel<Sell> m_newSells;
    RecordListModel<Sell> m_promotions;
    RecordListModel<Collection> m_topCollections;
    RecordListModel<Category> m_topCategories;
    RecordListModel<Sell> m_sells;
    Pagination m_sellsPagination;
    bool m_loadingSells = false;
    QList<Category> m_selectedCategories;
    CategoryCache *m_categoryCache = nullptr;
    QList<Category> m_ownCategories;
    Pagination m_categoriesPagination;
    bool m_loadingCategories = false;
    QString m_categoryFilter;
    bool m_gridView = true;
    QString m_viewStyle = QStringLiteral("grid");
    bool m_swipeView = false;
    bool m_showFilters = false;
    Gift m_gift;
    std::function<void()> m_loadNewShops;
    unsigned m_unrestored = 0;
    int m_restoreRuns = 0;
    Pagination m_topCollectionsPagination;
    Pagination m_topCategoriesPagination;
    bool m_popularLoaded = false;
    bool m_newSellsLoading = false;
    bool m_newSellsLoaded = false;
    bool m_promotionLoading = false;
    QList<Slide> m_slides { Slide() };
    bool m_slidesLoaded = false;
};
