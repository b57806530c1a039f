#include "apps/stocks/widgets/StockTileFeed.h"

#include "core/format/Format.h"

void StockTileFeed::setStock(const Stock &stock)
{
    m_stock = stock;
    m_title = m_stock.getTitle();
    m_photo = m_stock.getPhoto();
    m_levelState = m_stock.levelState();
    Q_EMIT changed();
}

// Only tiles that show them ask (those without a "History" button).
QString StockTileFeed::value() const
{
    return formatPrice(m_stock.getCurrency(), double(m_stock.stockValue));
}

QString StockTileFeed::sales() const
{
    return formatPrice(m_stock.getCurrency(), double(m_stock.sales));
}
