#pragma once

#include "core/RecordListModel.h"
#include "features/search/controllers/RecentSearches.h"
#include "models/catalogue/Product.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>

#include <functional>

class KvContainer;
class ProductProvider;
class SellController;
class SellProvider;
class WishProvider;

// The marketplace searches other than the feed's: the listing search with
// its type, order and price filters (the categories chosen are the market's,
// SellController::selectedCategories), the wish search and the product
// search, each with its results, paging record and loading flag, and the
// recent searches the search screens offer ("suggestions" of the container
// "filter"; "collectionSuggestions" is kept beside it).
class FilterController : public QObject, public Singleton<FilterController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *sells READ sellsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *wishes READ wishesModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *products READ productsModel CONSTANT)
    Q_PROPERTY(bool isLoadingSells READ loading NOTIFY changed)
    Q_PROPERTY(bool isLoadingWishes READ isLoadingWishes NOTIFY changed)
    Q_PROPERTY(bool isLoadingProducts READ isLoadingProducts NOTIFY changed)
    Q_PROPERTY(bool showFilters READ showFilters WRITE setShowFilters NOTIFY changed)
    Q_PROPERTY(QString searchText READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString productSearchText READ productSearchText WRITE setProductSearchText NOTIFY changed)
    Q_PROPERTY(QString wishSearchText READ wishSearchText WRITE setWishSearchText NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString order READ sort WRITE setSort NOTIFY changed)
    Q_PROPERTY(double minPrice READ minPrice WRITE setMinPrice NOTIFY changed)
    Q_PROPERTY(double maxPrice READ maxPrice WRITE setMaxPrice NOTIFY changed)
    Q_PROPERTY(Pagination sellsPagination READ pagination NOTIFY changed)
    Q_PROPERTY(Pagination wishesPagination READ wishesPagination NOTIFY changed)
    Q_PROPERTY(Pagination productsPagination READ productsPagination NOTIFY changed)
    Q_PROPERTY(Search search READ currentSearch NOTIFY changed)
    Q_PROPERTY(double searchId READ searchId NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    // The recent searches, oldest first, as `search` values.
    Q_PROPERTY(QVariantList suggestions READ suggestionValues NOTIFY suggestionsChanged)

public:
    struct Dependencies
    {
        // The container "filter", which keeps the recent searches; none
        // keeps them in memory only.
        KvContainer *filter = nullptr;
        // The market, whose chosen categories narrow the listing search.
        SellController *market = nullptr;
        // Told every product found (the catalogue keeps it); none: the
        // products are only listed here.
        std::function<void(const Product &)> productFound = {};
        // The server's listings, wishes and products; required.
        SellProvider *sellsServer = nullptr;
        WishProvider *wishesServer = nullptr;
        ProductProvider *productsServer = nullptr;
    };

    explicit FilterController(Dependencies uses, QObject *parent = nullptr);
    ~FilterController() override;

    RecordListModel<Sell> *sellsModel() { return &m_sells; }
    RecordListModel<Wish> *wishesModel() { return &m_wishes; }
    RecordListModel<Product> *productsModel() { return &m_products; }
    const QList<Sell> &sells() const { return m_sells.records(); }
    const QList<Wish> &wishes() const { return m_wishes.records(); }
    const QList<Product> &products() const { return m_products.records(); }
    bool loading() const { return m_loading; }
    bool isLoadingWishes() const { return m_loadingWishes; }
    bool isLoadingProducts() const { return m_loadingProducts; }
    bool showFilters() const { return m_showFilters; }
    void setShowFilters(bool show);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString productSearchText() const { return m_productText; }
    // A new product text empties the products and starts their paging anew.
    void setProductSearchText(const QString &text);
    QString wishSearchText() const { return m_wishText; }
    void setWishSearchText(const QString &text);
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString sort() const { return m_sort; }
    void setSort(const QString &sort);
    double minPrice() const { return double(m_minPrice); }
    void setMinPrice(double price);
    double maxPrice() const { return double(m_maxPrice); }
    void setMaxPrice(double price);
    const Pagination &pagination() const { return m_pagination; }
    const Pagination &wishesPagination() const { return m_wishesPagination; }
    const Pagination &productsPagination() const { return m_productsPagination; }
    const Search &currentSearch() const { return m_search; }
    double searchId() const { return double(m_search.id); }
    double total() const { return double(m_pagination.total); }
    const QList<Search> &suggestions() const { return m_suggestions.list(); }
    QVariantList suggestionValues() const { return m_suggestions.values(); }
    const QList<Search> &collectionSuggestions() const { return m_collectionSuggestions.list(); }

    // A fresh paging record of 20 rows, newest first, with that term.
    Q_INVOKABLE static Pagination freshPagination(const QString &term = {}, bool my = false);

    // The next page of results (none once a page ended them, or while one
    // loads), merged by listing id.
    QCoro::Task<> getSellsFromServer(QString section = {});
    // The next page of the wish search, merged by wish id; none while one
    // loads or once a page ended them.
    QCoro::Task<> getWishesFromServer();
    // The next page of the product search with the product text as term,
    // merged by product id; none once a page ended them.
    QCoro::Task<> searchProductsFromServer();

    // The listing search opened: the term kept as a suggestion, a fresh
    // search with the shop's id, the category (when known) chosen, and the
    // first page; the filter panel opens once it answered.
    Q_INVOKABLE void start(const QString &term, double shopId, const QString &section, double categoryId);
    // A new query from page 1 (shop 0): results emptied, the text `term`.
    Q_INVOKABLE void requery(const QString &term, const QString &section = {});
    // "Reload" of the empty result: the search values made anew, then requery.
    Q_INVOKABLE void reload(const QString &term);
    // The end of the results reached: the next page, without the section.
    Q_INVOKABLE void nextPage(const QString &term);
    // A scanned code: the listings again from page 1 with the code as term
    // and as the stored search's term.
    Q_INVOKABLE void searchCode(const QString &code, const QString &section);

    // The wish search from page 1 with that term; `my` asks for the user's
    // own. The panel shows once the page answered, whatever it said.
    Q_INVOKABLE void searchWishes(const QString &term, bool my);
    // The next page of wishes with the term again.
    Q_INVOKABLE void moreWishes(const QString &term);
    // The product search from page 1 with that text.
    Q_INVOKABLE void searchProducts(const QString &term);
    Q_INVOKABLE void moreProducts();

    // The recent searches: the trimmed text kept once, an entry by its
    // place, every entry with a text, all.
    Q_INVOKABLE void remember(const QString &query);
    Q_INVOKABLE void removeSuggestion(int index);
    Q_INVOKABLE void removeSuggestionQuery(const QString &query);
    Q_INVOKABLE void clearSuggestions();

Q_SIGNALS:
    void changed();
    void suggestionsChanged();

private:
    QCoro::Task<> firstPage(QString section);
    QCoro::Task<> firstWishes();
    Dependencies m_uses;
    KvContainer *m_box = nullptr;
    SellController *m_market = nullptr;
    RecordListModel<Sell> m_sells;
    RecordListModel<Wish> m_wishes;
    RecordListModel<Product> m_products;
    bool m_loading = false;
    bool m_loadingWishes = false;
    bool m_loadingProducts = false;
    bool m_showFilters = false;
    QString m_text;
    QString m_productText;
    QString m_wishText;
    QString m_type;
    QString m_sort;
    qint64 m_minPrice = 0;
    qint64 m_maxPrice = 0;
    Pagination m_pagination;
    Pagination m_wishesPagination;
    Pagination m_productsPagination;
    Search m_search;
    RecentSearches m_suggestions;
    RecentSearches m_collectionSuggestions;
};
