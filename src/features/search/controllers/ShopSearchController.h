#pragma once

#include "core/RecordListModel.h"
#include "features/search/controllers/RecentSearches.h"
#include "models/shop/Pagination.h"
#include "models/shop/Search.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class KvContainer;
class ShopController;
class ShopProvider;

// The shop search of the marketplace search results: the texts searched
// (kept in the default container under "suggestions"), the text searched
// now, its paging record (20 a page) and the shops found, page by page from
// GET "/v1/shops". Every shop found also joins the shops known to the
// program.
class ShopSearchController : public QObject, public Singleton<ShopSearchController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *shops READ shopsModel CONSTANT)
    Q_PROPERTY(bool isLoading READ loading NOTIFY changed)
    // Mirrors the search field: a new text empties the shops and starts
    // their paging anew.
    Q_PROPERTY(QString searchText READ queryText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ paging NOTIFY changed)
    // The `search` records searched, oldest first.
    Q_PROPERTY(QVariantList suggestions READ historyValues NOTIFY suggestionsChanged)
    // No page is left to ask for.
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    // The widest distance from a location the search offers, in metres: the
    // remote setting "max_search_radius".
    Q_PROPERTY(double maxDistance READ maxDistance CONSTANT)

public:
    struct Dependencies
    {
        // Keeps the history; none: in memory only.
        KvContainer *box = nullptr;
        // The current-shop controller whose known shops the results join;
        // none: they join no other list.
        ShopController *shops = nullptr;
        // The server's shops; required.
        ShopProvider *shopProvider = nullptr;
        // The remote setting "max_search_radius", in metres; none (or 0):
        // 5000.
        std::function<double()> searchRadius = {};
    };

    explicit ShopSearchController(Dependencies uses, QObject *parent = nullptr);
    ~ShopSearchController() override;

    RecordListModel<Shop> *shopsModel() const { return m_results.get(); }
    const QList<Shop> &shops() const { return m_results->records(); }
    bool loading() const { return m_loading; }
    QString queryText() const { return m_query; }
    void setSearchText(const QString &text);
    const QList<Search> &history() const { return m_history.list(); }
    QVariantList historyValues() const;
    const Pagination &paging() const { return m_paging; }
    bool complete() const { return m_paging.to == 0; }
    double maxDistance() const;

    // The trimmed text joins the history as a "suggestion" unless it is
    // blank or already there.
    Q_INVOKABLE void remember(const QString &query);
    Q_INVOKABLE void removeSuggestion(int index);
    // A new search for `query` as typed: the paging record afresh with it as
    // its term, no results.
    void startOver(const QString &query);
    // The next page, unless none is left: the paging record's query form,
    // "type" = `kind` when given, and the position with the distance only
    // when both coordinates are not 0. A failed page changes nothing.
    QCoro::Task<> searchShopsFromServer(
        QString kind = {}, double latitude = 0, double longitude = 0, double distance = 0);

    // The results section's steps: its first showing (the text remembered,
    // a search without a position), a new search around a position (0, 0:
    // none), and the next page.
    Q_INVOKABLE void start(const QString &query);
    Q_INVOKABLE void newSearch(const QString &query, double latitude, double longitude, double distance);
    Q_INVOKABLE void more(double latitude, double longitude, double distance);
    // The shop search screen's results: page 1 of the field's text, or the
    // next page, always of the kind "shop".
    Q_INVOKABLE void restart(const QString &query);
    Q_INVOKABLE void nextShops();

    // A coordinate or distance as the server reads it: "1000.0", "4.0511".
    static QString decimal(double value);

Q_SIGNALS:
    void changed();
    void suggestionsChanged();

private:
    KvContainer *m_box = nullptr;
    QPointer<ShopController> m_shops;
    ShopProvider *m_provider;
    std::function<double()> m_searchRadius;
    std::unique_ptr<RecordListModel<Shop>> m_results;
    RecentSearches m_history;
    QString m_query;
    Pagination m_paging;
    bool m_loading = false;
};
