#pragma once

#include "models/stocks/Stock.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>

// One supply line of a stock as the sheet of its expiring lines shows it:
// its item's title, its expiry date (the numeric date of the language in
// use) in the colour that says whether it has passed, and what is left.
struct ExpiringLine
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString expiry MEMBER expiry)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(double left MEMBER left)

public:
    QString title;
    QString expiry;
    // Empty: no colour of its own.
    QString color;
    double left = 0;

    bool operator==(const ExpiringLine &) const = default;
};
Q_DECLARE_METATYPE(ExpiringLine)

// What a stock tile shows, read out of its stock once. A list cell rebound
// to another stock sets `stock` here in one step; bindings of the tile's
// texts to fields of its `stock` property would each copy the whole record,
// sellable included, again.
class StockTileFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stock stock READ stock WRITE setStock NOTIFY changed FINAL)
    Q_PROPERTY(double id READ id NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString photo READ photo NOTIFY changed FINAL)
    Q_PROPERTY(QString warehouseCode READ warehouseCode NOTIFY changed FINAL)
    Q_PROPERTY(double level READ level NOTIFY changed FINAL)
    // "OUT", "LOW" or "IN", as Stock::levelState.
    Q_PROPERTY(QString levelState READ levelState NOTIFY changed FINAL)
    Q_PROPERTY(double stockIn READ stockIn NOTIFY changed FINAL)
    Q_PROPERTY(double stockOut READ stockOut NOTIFY changed FINAL)
    // The value and sales as prices in the stock's currency.
    Q_PROPERTY(QString value READ value NOTIFY changed FINAL)
    Q_PROPERTY(QString sales READ sales NOTIFY changed FINAL)
    Q_PROPERTY(int assetsCount READ assetsCount NOTIFY changed FINAL)
    // Whether the stock has supply lines, and what is left of them in all.
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed FINAL)
    Q_PROPERTY(double linesLeft READ linesLeft NOTIFY changed FINAL)

public:
    using QObject::QObject;

    const Stock &stock() const { return m_stock; }
    void setStock(const Stock &stock);

    double id() const { return double(m_stock.id); }
    const QString &title() const { return m_title; }
    const QString &photo() const { return m_photo; }
    const QString &warehouseCode() const { return m_stock.warehouseCode; }
    double level() const { return double(m_stock.level); }
    const QString &levelState() const { return m_levelState; }
    double stockIn() const { return double(m_stock.stockIn); }
    double stockOut() const { return double(m_stock.stockOut); }
    QString value() const;
    QString sales() const;
    int assetsCount() const { return m_stock.assetsCount(); }
    bool hasLines() const { return m_stock.batchItems && !m_stock.batchItems->isEmpty(); }
    double linesLeft() const { return double(m_linesLeft); }
    // The supply lines, as ExpiringLine rows, in the stock's order.
    Q_INVOKABLE QVariantList expiringLines() const;

Q_SIGNALS:
    void changed();

private:
    Stock m_stock;
    QString m_title;
    QString m_photo;
    QString m_levelState;
    qint64 m_linesLeft = 0;
};
