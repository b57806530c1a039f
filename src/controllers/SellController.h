#pragma once

#include "core/RecordListModel.h"
#include "models/Category.h"
#include "models/Collection.h"
#include "models/Pagination.h"
#include "models/Product.h"
#include "models/Sell.h"
#include "models/Slide.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>

class KvContainer;

// The marketplace listings that the home sections show, held for the whole
// run: the popular, new and promotion listings, the top collections and
// categories, and the category filter that the listing search applies.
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
    Q_PROPERTY(QList<Category> categoryFilter READ categoryFilter NOTIFY changed)
    Q_PROPERTY(Pagination topCollectionsPagination READ topCollectionsPagination NOTIFY changed)
    Q_PROPERTY(Pagination topCategoriesPagination READ topCategoriesPagination NOTIFY changed)

public:
    // `sells` is the container the popular, new and top-collection lists
    // are restored from and kept in; none keeps them in memory only.
    explicit SellController(KvContainer *sells, QObject *parent = nullptr);
    ~SellController() override;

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

    // The main list of listings (the marketplace page's).
    const QList<Sell> &sells() const { return m_sells; }
    void setSells(QList<Sell> sells);

    QList<Category> categoryFilter() const { return m_categoryFilter; }
    Q_INVOKABLE void setCategoryFilter(const QList<Category> &categories);
    Q_INVOKABLE void filterByCategory(const Category &category) { setCategoryFilter({ category }); }
    Q_INVOKABLE void clearCategoryFilter() { setCategoryFilter({}); }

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

    Q_INVOKABLE void notifyListeners() { Q_EMIT changed(); }

    // The service's slides, shared by every slide show of the run: one
    // placeholder slide without an id until the first slide show's load
    // answers. Whether they were asked for stays set for the whole run.
    const QList<Slide> &slides() const { return m_slides; }
    void setSlides(QList<Slide> slides) { m_slides = std::move(slides); }
    bool slidesLoaded() const { return m_slidesLoaded; }
    void setSlidesLoaded(bool loaded) { m_slidesLoaded = loaded; }

Q_SIGNALS:
    void changed();

private:
    void keep(const QString &key, const QList<Sell> &sells);
    void keepCollections();

    KvContainer *m_box = nullptr;
    RecordListModel<Sell> m_popular;
    RecordListModel<Sell> m_newSells;
    RecordListModel<Sell> m_promotions;
    RecordListModel<Collection> m_topCollections;
    RecordListModel<Category> m_topCategories;
    QList<Sell> m_sells;
    QList<Category> m_categoryFilter;
    Pagination m_topCollectionsPagination;
    Pagination m_topCategoriesPagination;
    bool m_popularLoaded = false;
    bool m_newSellsLoading = false;
    bool m_newSellsLoaded = false;
    bool m_promotionLoading = false;
    QList<Slide> m_slides { Slide() };
    bool m_slidesLoaded = false;
};

// The category tree as far as the program has seen it: every category that a
// reply of "/types" by "parent_id" brought, kept in the container "settings"
// under "categories" and read back at start-up.
class CategoryCache : public QObject, public Singleton<CategoryCache>
{
    Q_OBJECT

public:
    // `settings` may be null: the cache is then kept in memory only.
    explicit CategoryCache(KvContainer *settings, QObject *parent = nullptr);

    const QList<Category> &categories() const { return m_categories; }
    // The known children of `parentId`, in the cache's order.
    QList<Category> childrenOf(qint64 parentId) const;
    // Each category replaces the one of its id where it stands, or is
    // appended; then the whole list is written back.
    void put(const QList<Category> &categories);

Q_SIGNALS:
    void changed();

private:
    KvContainer *m_settings = nullptr;
    QList<Category> m_categories;
};
