#pragma once

#include "core/RecordListModel.h"
#include "models/Pagination.h"
#include "models/Photo.h"
#include "models/Search.h"
#include "models/Sell.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>

class KvContainer;
class SellController;

// The search over marketplace listings: the typed text, the type, sort and
// price filters, the result listings with their paging record, the stored
// search the server answered with, and the recent queries ("suggestions" of
// the container "filter"). The categories chosen as filter are the market's
// (SellController::selectedCategories).
class FilterController : public QObject, public Singleton<FilterController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *sells READ sellsModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY changed)
    Q_PROPERTY(double minPrice READ minPrice WRITE setMinPrice NOTIFY changed)
    Q_PROPERTY(double maxPrice READ maxPrice WRITE setMaxPrice NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY changed)
    Q_PROPERTY(Search search READ currentSearch NOTIFY changed)
    Q_PROPERTY(double searchId READ searchId NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)

public:
    // `filter` keeps the suggestions; none keeps them in memory only.
    FilterController(KvContainer *filter, SellController *market, QObject *parent = nullptr);
    ~FilterController() override;

    RecordListModel<Sell> *sellsModel() { return &m_sells; }
    const QList<Sell> &sells() const { return m_sells.records(); }
    bool loading() const { return m_loading; }
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString sort() const { return m_sort; }
    void setSort(const QString &sort);
    double minPrice() const { return double(m_minPrice); }
    void setMinPrice(double price);
    double maxPrice() const { return double(m_maxPrice); }
    void setMaxPrice(double price);
    const Pagination &pagination() const { return m_pagination; }
    const Search &currentSearch() const { return m_search; }
    double searchId() const { return double(m_search.id); }
    double total() const { return double(m_pagination.total); }
    const QList<Search> &suggestions() const { return m_suggestions; }
    // The photo the next first page searches by, then forgets.
    const Photo &photo() const { return m_photo; }
    void setPhoto(const Photo &photo);

    // The next page of results (none once a page ended them, or while one
    // loads), merged by listing id.
    QCoro::Task<> getSellsFromServer(QString section = {});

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

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> firstPage(QString section);
    void remember(const QString &term);

    KvContainer *m_box = nullptr;
    SellController *m_market = nullptr;
    RecordListModel<Sell> m_sells;
    bool m_loading = false;
    QString m_text;
    QString m_type;
    QString m_sort;
    qint64 m_minPrice = 0;
    qint64 m_maxPrice = 0;
    Pagination m_pagination;
    Search m_search;
    Photo m_photo;
    QList<Search> m_suggestions;
};
