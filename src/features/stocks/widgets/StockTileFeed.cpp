/*
 * Copies one stock in, works out its title, photo, level state and remaining quantity once, then
 * signals so that a tile's bindings reread them. Prices and expiring lines are built from that
 * copy at each call instead.
 */
#include "features/stocks/widgets/StockTileFeed.h"

#include "controllers/workflow/PagedTableModel.h"
#include "core/format/Format.h"
#include "models/procurement/BatchProduct.h"

void StockTileFeed::setStock(const Stock &stock)
{
    m_stock = stock;
    m_title = m_stock.getTitle();
    m_photo = m_stock.getPhoto();
    m_levelState = m_stock.levelState();
    // Set back to zero first, or a stock without supply lines would keep the previous one's total.
    // Lines with 3 and 4 left give 7.
    m_linesLeft = 0;
    if (m_stock.batchItems)
        for (const BatchProduct &line : *m_stock.batchItems)
            m_linesLeft += line.quantityLeft;
    // Sent last, so bindings never read a half-updated tile.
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

QVariantList StockTileFeed::expiringLines() const
{
    QVariantList out;
    if (!m_stock.batchItems)
        return out;
    const QString language = PagedTableModel::language();
    for (const BatchProduct &line : *m_stock.batchItems)
        out.append(QVariant::fromValue(ExpiringLine { .title = line.getTitle(),
            .expiry = formatDateToLocale(line.expiration(), language, false),
            .color = line.expirationColor(),
            .left = double(line.quantityLeft) }));
    return out;
}

#include "moc_StockTileFeed.cpp"
