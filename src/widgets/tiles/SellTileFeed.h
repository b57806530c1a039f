#pragma once

#include "models/shop/Sell.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// Hands a listing's product, and the product's own shop, to a product tile
// in one step: a grid cell rebound to another listing reads its record once
// here, where bindings of the tile's properties to parts of the record would
// each copy the record, or the product, again.
class SellTileFeed : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sell sell READ sell WRITE setSell NOTIFY sellChanged FINAL)
    // The tile fed: any object with the product tile's `product`, `shop`
    // and `hasShop` properties.
    Q_PROPERTY(QObject *tile READ tile WRITE setTile NOTIFY tileChanged FINAL)

public:
    using QObject::QObject;

    Sell sell() const { return m_sell; }
    void setSell(const Sell &sell);
    QObject *tile() const { return m_tile; }
    void setTile(QObject *tile);

Q_SIGNALS:
    void sellChanged();
    void tileChanged();

private:
    void feed();

    Sell m_sell;
    QPointer<QObject> m_tile;
    QMetaProperty m_product;
    QMetaProperty m_shop;
    QMetaProperty m_hasShop;
};
