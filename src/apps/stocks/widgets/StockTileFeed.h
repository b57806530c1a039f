#pragma once

#include "models/Stock.h"

#include <QObject>
#include <QString>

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

Q_SIGNALS:
    void changed();

private:
    Stock m_stock;
    QString m_title;
    QString m_photo;
    QString m_levelState;
};
