#pragma once

#include "core/RecordListModel.h"
#include "features/search/controllers/RecentSearches.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/Feed.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FeedProvider;
class HomeProvider;
class ImageMatching;
class KvContainer;
class ViewProvider;
namespace objectstore {
class Store;
}

// The marketplace feed and the feed search: the feed items with the paging
// record of the next request, the search filters (categories, kind, order,
// price, place), the photo of a photo search, the stored search the server
// answered with, the category types, the display style of the results, the
// swipe hints and the position of the feed pager. The style and the hints
// live in the container "feeds" (opened at first use), the recent searches
// in "filter"; the feed items are kept in the object store's feed box.
class FeedController : public QObject, public Singleton<FeedController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *feeds READ feedsModel CONSTANT)
    Q_PROPERTY(Pagination feedsPagination READ feedsPagination WRITE setFeedsPagination NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(Search search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(Photo photo READ photo WRITE setPhoto NOTIFY changed)
    Q_PROPERTY(
        QList<Category> selectedCategories READ selectedCategories WRITE setSelectedCategories NOTIFY changed)
    Q_PROPERTY(QList<Category> categories READ categories NOTIFY changed)
    Q_PROPERTY(QList<Category> topCategories READ topCategories WRITE setTopCategories NOTIFY changed)
    Q_PROPERTY(bool isLoadingTypes READ isLoadingTypes NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(double minPrice READ minPrice WRITE setMinPrice NOTIFY changed)
    Q_PROPERTY(double maxPrice READ maxPrice WRITE setMaxPrice NOTIFY changed)
    Q_PROPERTY(double latitude READ latitude NOTIFY changed)
    Q_PROPERTY(double longitude READ longitude NOTIFY changed)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY changed)
    Q_PROPERTY(double maxDistance READ maxDistance CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(bool showFilters READ showFilters WRITE setShowFilters NOTIFY changed)
    Q_PROPERTY(QString viewStyle READ viewStyle NOTIFY changed)
    Q_PROPERTY(bool swipeView READ swipeView NOTIFY changed)
    Q_PROPERTY(bool landingSwiped READ landingSwiped NOTIFY changed)
    Q_PROPERTY(bool categoriesSwiped READ categoriesSwiped NOTIFY changed)
    Q_PROPERTY(bool feedsSwiped READ feedsSwiped NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    // A photo search tool is installed: the search screens show its button.
    // The feed's recent searches, oldest first, as `search` values.
    Q_PROPERTY(QVariantList suggestions READ suggestionValues NOTIFY suggestionsChanged)

public:
    struct Dependencies
    {
        // Opens the container "feeds" at its first use; none keeps the
        // values in memory only.
        std::function<KvContainer *()> feeds = {};
        // The container "filter": the feed's recent searches, under a key
        // of their own beside the listing search's.
        KvContainer *filter = nullptr;
        // The object store of the feed box; none: nothing kept between runs.
        std::function<std::shared_ptr<objectstore::Store>()> store = {};
        // The server's feed, its listing types and the views it counts;
        // required.
        FeedProvider *server = nullptr;
        HomeProvider *home = nullptr;
        ViewProvider *views = nullptr;
        // Finds listings by a photo; none: photo searches are refused.
        ImageMatching *matching = nullptr;
    };

    explicit FeedController(Dependencies uses, QObject *parent = nullptr);
    ~FeedController() override;

    // Start hook: restores the recent searches, the display style, the
    // swipe hints and the feed items ("feeds", else the feed box).
    void onInit();
    bool restoring() const { return m_restoring; }

    RecordListModel<Feed, QString> *feedsModel() { return &m_feeds; }
    const QList<Feed> &feeds() const { return m_feeds.records(); }
    Q_INVOKABLE void clearFeeds();
    const Pagination &feedsPagination() const { return m_pagination; }
    void setFeedsPagination(const Pagination &pagination);
    bool isLoading() const { return m_loading; }
    const Search &search() const { return m_search; }
    void setSearch(const Search &search);
    const Photo &photo() const { return m_photo; }
    void setPhoto(const Photo &photo);
    const QList<Category> &selectedCategories() const { return m_selected; }
    void setSelectedCategories(const QList<Category> &categories);
    const QList<Category> &categories() const { return m_categories; }
    const QList<Category> &topCategories() const { return m_topCategories; }
    void setTopCategories(const QList<Category> &categories);
    const Pagination &typesPagination() const { return m_typesPagination; }
    bool isLoadingTypes() const { return m_loadingTypes; }
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString order() const { return m_order; }
    void setOrder(const QString &order);
    double minPrice() const { return double(m_minPrice); }
    void setMinPrice(double price);
    double maxPrice() const { return double(m_maxPrice); }
    void setMaxPrice(double price);
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    Q_INVOKABLE void setLocation(double latitude, double longitude);
    double distance() const { return m_distance; }
    void setDistance(double metres);
    double maxDistance() const { return 10000; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool showFilters() const { return m_showFilters; }
    void setShowFilters(bool show);
    QString viewStyle() const { return m_viewStyle; }
    bool swipeView() const { return m_swipeView; }
    bool landingSwiped() const { return m_landingSwiped; }
    bool categoriesSwiped() const { return m_categoriesSwiped; }
    bool shopsSwiped() const { return m_shopsSwiped; }
    bool feedsSwiped() const { return m_feedsSwiped; }
    int tabIndex() const { return m_tabIndex; }
    const QList<Search> &suggestions() const { return m_suggestions.list(); }
    QVariantList suggestionValues() const { return m_suggestions.values(); }

    // The first record of a new feed: page 1, 10 a page, newest first.
    Q_INVOKABLE static Pagination freshPagination(const QString &term = {}, qint64 perPage = 10,
        const QString &orderBy = QStringLiteral("created_at"),
        const QString &direction = QStringLiteral("DESC"));
    // The interests page shows while the user follows nobody.
    Q_INVOKABLE static bool followsNobody(const User &user) { return user.followingsCount < 1; }
    // An empty photo: a search by text.
    Q_INVOKABLE static Photo noPhoto() { return Photo(); }
    // What the photo labels panel shows of a stored search: its photo's
    // address (none: a text search), its labels, as `label` values, and
    // whether this machine recognised the photo rather than the service.
    Q_INVOKABLE static bool searchHasPhoto(const Search &search) { return search.photo.has_value(); }
    Q_INVOKABLE static QString searchPhotoUrl(const Search &search);
    Q_INVOKABLE static QVariantList searchLabels(const Search &search);
    Q_INVOKABLE static bool searchMatchedHere(const Search &search);
    // The query of the next request (the price range may be put in order).
    Json feedQuery();

    // The next page of the feed, as a text or a photo search; nothing while
    // one loads or once a page ended the feed. `save` keeps the whole feed
    // in the feed box once the page is in.
    QCoro::Task<> getFeedsFromServer(bool save = false);
    Q_INVOKABLE void loadMore(bool save = false);
    // A successful reply: its items appended (merged by id), its paging
    // record and stored search taken.
    void handleSearchResult(const Page<Feed> &page, const Json &query, bool save);
    // The category types, when none are held yet.
    QCoro::Task<bool> searchTypeFromServer();
    // The feed again from its first page, and the categories when needed.
    Q_INVOKABLE void loadData(bool save = false);
    // The feed pager's page change.
    Q_INVOKABLE void changeTabIndex(int index);
    // The display style buttons: "grid" or "swipe" (also "list", "list-tile").
    Q_INVOKABLE void chooseStyle(const QString &style);
    // The buttons the filter sheet offers: grid and swipe.
    Q_INVOKABLE QVariantList displayStyles() const;

    // The results page opened: the query kept as a recent search, a fresh
    // record with the query as term, the category chosen (when known), the
    // photo of a photo search (none: a text search, and a photo left from an
    // earlier search is dropped), then the first page; the filters show once
    // it answered.
    Q_INVOKABLE void startSearch(const QString &query, double categoryId = 0, const Photo &photo = Photo());
    // The end of the results: the next page with the query as term again.
    Q_INVOKABLE void nextResults(const QString &query);
    // The wish prompt's retry of an empty stored search.
    Q_INVOKABLE void retrySearch(const QString &query);
    // The category of that id among the top categories, then the types;
    // an empty one when neither holds it.
    Q_INVOKABLE Category category(double categoryId) const;
    Q_INVOKABLE void remember(const QString &query);
    // A recent search's chip removed: every entry with its text; "Clear All".
    Q_INVOKABLE void removeSuggestionQuery(const QString &query);
    Q_INVOKABLE void clearSuggestions();
    // The search screen's clear: the feed again from its first page without
    // the photo or stored search; a scanned code: the same with the code as
    // term and as the stored search's term.
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void searchCode(const QString &code);
    // "Show Results" of the filter sheet: the query with every filter.
    Q_INVOKABLE void showResults(const QString &query);
    // The search screen left: its search and place forgotten, the feed again.
    Q_INVOKABLE void closeSearch();

    // The photo search hands over a photo or a scanned code, each opening a
    // new feed search with its results.
    void searchByPhoto(const Photo &photo);
    void searchByCode(const QString &code);
    // What the feed tiles show of an item of any kind: its price after its
    // reduction, and that reduction as a percentage.
    Q_INVOKABLE double feedPrice(const Feed &feed) const;
    Q_INVOKABLE double feedReduction(const Feed &feed) const;

    // What a feed refers to, for the views: the record (an empty one when
    // the feed carries none).
    Q_INVOKABLE static Sell sellOf(const Feed &feed);
    // A listing's feed that carries its listing.
    Q_INVOKABLE static bool hasListing(const Feed &feed) { return feed.type == u"sell" && feed.sell; }
    // A product or collection feed as the listing its list row shows: its
    // records, its price and reduction, its currency (else its shop's).
    Q_INVOKABLE static Sell feedAsSell(const Feed &feed);
    // The feed's promotion has an end date: its tile counts down to it.
    Q_INVOKABLE static bool countsDown(const Feed &feed)
    {
        return feed.promotion && !feed.promotion->endDate.isNull();
    }
    Q_INVOKABLE static Product productOf(const Feed &feed);
    Q_INVOKABLE static Collection collectionOf(const Feed &feed);
    Q_INVOKABLE static Shop shopOf(const Feed &feed);
    Q_INVOKABLE static User userOf(const Feed &feed);
    Q_INVOKABLE static Category categoryOf(const Feed &feed);
    Q_INVOKABLE static Promotion promotionOf(const Feed &feed);
    // The listing tiles of a card's strip, made for showing only: a
    // category's or shop's products with a photo, a promotion's items with
    // a photo; a person's wishes for the person card.
    Q_INVOKABLE static QList<Sell> categoryStrip(const Category &category);
    Q_INVOKABLE static QList<Sell> shopStrip(const Shop &shop);
    Q_INVOKABLE static QList<Sell> promotionStrip(const Promotion &promotion);
    Q_INVOKABLE static QList<Wish> userWishes(const User &user);
    // Whether the record carries a list at all (its strip shows, maybe empty).
    Q_INVOKABLE static bool categoryHasProducts(const Category &category)
    {
        return !category.products.isEmpty();
    }
    Q_INVOKABLE static bool shopHasProducts(const Shop &shop) { return !shop.products.isEmpty(); }
    Q_INVOKABLE static bool promotionHasItems(const Promotion &promotion)
    {
        return !promotion.items.isEmpty();
    }

Q_SIGNALS:
    void changed();
    void suggestionsChanged();

private:
    KvContainer *feedsBox();
    void writeFlag(const QString &key, bool value);
    QCoro::Task<> restoreFromStore();
    QCoro::Task<> saveFeeds();
    QCoro::Task<> firstResults();
    // The feed from a fresh first page of 20 with that term and stored search.
    void restartFeed(const QString &term, const Search &search);
    void overtakeLoad();

    Dependencies m_deps;
    KvContainer *m_feedsBox = nullptr;
    bool m_restoring = false;
    RecordListModel<Feed, QString> m_feeds;
    Pagination m_pagination;
    bool m_loading = false;
    // Moves on with each new search: the reply of a load that a newer
    // search overtook changes nothing.
    quint64 m_searchRun = 0;
    Search m_search;
    Photo m_photo;
    QList<Category> m_selected;
    QList<Category> m_categories;
    QList<Category> m_topCategories;
    Pagination m_typesPagination;
    bool m_loadingTypes = false;
    QString m_type;
    QString m_order;
    qint64 m_minPrice = 0;
    qint64 m_maxPrice = 0;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_distance = 50;
    QString m_searchText;
    bool m_showFilters = false;
    QString m_viewStyle = QStringLiteral("grid");
    bool m_swipeView = false;
    bool m_gridView = true;
    bool m_landingSwiped = false;
    bool m_categoriesSwiped = false;
    bool m_shopsSwiped = false;
    bool m_feedsSwiped = false;
    int m_tabIndex = 0;
    RecentSearches m_suggestions;
};
