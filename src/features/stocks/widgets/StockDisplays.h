#pragma once

#include "models/shop/Pagination.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The stocks of one sellable in every branch, as the stock displays list
// them: the stock list sheet of a sellable's count (50 a page, each row also
// into the hub; offline from the store) and the read-only list of the
// sellable's sheet (the first page only, as the server orders it).
class SellableStocks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stockableType MEMBER m_type NOTIFY changed)
    Q_PROPERTY(double stockableId MEMBER m_id NOTIFY changed)
    Q_PROPERTY(double shopId MEMBER m_shopId NOTIFY changed)
    Q_PROPERTY(QList<Stock> stocks READ stocks NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    // The search typed, and the stocks it keeps: by title only when
    // `titleSearch` is set, else by title or SKU (matching()).
    Q_PROPERTY(QString search MEMBER m_search NOTIFY changed)
    Q_PROPERTY(bool titleSearch MEMBER m_titleSearch NOTIFY changed)
    Q_PROPERTY(QList<Stock> shown READ shown NOTIFY changed)

public:
    explicit SellableStocks(QObject *parent = nullptr);

    const QList<Stock> &stocks() const { return m_stocks; }
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_paging.to != 0; }
    QList<Stock> shown() const { return m_titleSearch ? titled(m_search) : matching(m_search); }

    // The list sheet's first page afresh, then the next ones.
    Q_INVOKABLE void loadForEditing();
    Q_INVOKABLE void loadMore();
    QCoro::Task<> loadPage();
    // The read-only list: emptied, then the first page.
    Q_INVOKABLE void load();
    QCoro::Task<> loadList();

    // The list sheet's search: the title or the SKU equal to the text, or
    // every word of it in the title or the SKU, without regard to case.
    Q_INVOKABLE QList<Stock> matching(const QString &text) const;
    // The read-only list's search: the title holds the text, any case.
    Q_INVOKABLE QList<Stock> titled(const QString &text) const;
    // A stock saved from a row takes the place of the one of its id.
    Q_INVOKABLE void replace(const Stock &stock);

Q_SIGNALS:
    void changed();

private:
    void setLoading(bool on);

    QString m_type;
    double m_id = 0;
    double m_shopId = 0;
    QString m_search;
    bool m_titleSearch = false;
    QList<Stock> m_stocks;
    Pagination m_paging;
    bool m_loading = false;
};

// The stock shown at the foot of the movements page: fetched by its id (or
// the one given when it has none), for the page's period when one is
// chosen; shown once the server gave it, and kept while it is fetched again.
class StockFigures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stock stock READ stock NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    explicit StockFigures(QObject *parent = nullptr);

    const Stock &stock() const { return m_stock; }
    bool loading() const { return m_loading; }
    bool shown() const { return m_shown; }

    // Fetches `stock` again; both dates or neither narrow it. A start date
    // other than the last one asked fetches again; the same start date
    // (whatever the end) keeps what is shown.
    Q_INVOKABLE void show(
        const Stock &stock, double stockId, bool dated, const QDateTime &start, const QDateTime &end);
    QCoro::Task<> fetch(
        Stock stock, qint64 stockId, std::optional<QDateTime> start, std::optional<QDateTime> end);

Q_SIGNALS:
    void changed();

private:
    Stock m_stock;
    bool m_loading = false;
    bool m_shown = false;
    bool m_asked = false;
    std::optional<QDateTime> m_start;
};
