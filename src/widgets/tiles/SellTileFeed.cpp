#include "widgets/tiles/SellTileFeed.h"

#include "platform/Log.h"
#include "widgets/tiles/TileRules.h"

#include <QDebug>

void SellTileFeed::setSell(const Sell &sell)
{
    m_sell = sell;
    Q_EMIT sellChanged();
    feed();
}

void SellTileFeed::setTile(QObject *tile)
{
    if (m_tile == tile)
        return;
    m_tile = tile;
    m_product = m_shop = m_hasShop = QMetaProperty();
    if (tile) {
        const QMetaObject *type = tile->metaObject();
        m_product = type->property(type->indexOfProperty("product"));
        m_shop = type->property(type->indexOfProperty("shop"));
        m_hasShop = type->property(type->indexOfProperty("hasShop"));
        if (!m_product.isWritable() || !m_shop.isWritable() || !m_hasShop.isWritable())
            qCWarning(lcViews) << "not a product tile:" << tile;
    }
    Q_EMIT tileChanged();
    feed();
}

void SellTileFeed::feed()
{
    if (!m_tile || !m_product.isWritable())
        return;
    // The shop first: the card then works out the new product once with
    // its shop in place (most listings of a list share their shop, which
    // then changes nothing).
    const Product product = TileRules::sellProduct(m_sell);
    m_shop.write(m_tile, QVariant::fromValue(TileRules::productShop(product)));
    m_hasShop.write(m_tile, product.shop.has_value());
    m_product.write(m_tile, QVariant::fromValue(product));
}

#include "moc_SellTileFeed.cpp"
