#include "features/catalogue/pages/ProductTileFacts.h"

#include "features/catalogue/pages/ProductTiles.h"
#include "widgets/tiles/TileRules.h"

#include <QVarLengthArray>

#include <utility>

void ProductTileFacts::setProduct(const Product &product)
{
    // Another product's pages are new pages, even of the same photos: its
    // pager starts afresh at its first photo, as a pager made for it would.
    // Without photos there is no pager, only the placeholder.
    const bool samePages = product.photos == m_product.photos
        && (product.id == m_product.id || product.photos.value_or(QList<Photo>()).isEmpty());
    m_product = product;
    Q_EMIT productChanged();
    // Every fact is in place before any change is told, so that what a
    // change sets off reads the whole new set.
    QVarLengthArray<void (ProductTileFacts::*)(), 6> changed;
    if (!samePages) {
        m_pages = ProductTiles::photoPages(m_product);
        changed.append(&ProductTileFacts::pagesChanged);
    }
    const auto take = [&](bool &fact, bool next, void (ProductTileFacts::*signal)()) {
        if (fact == next)
            return;
        fact = next;
        changed.append(signal);
    };
    take(m_owner, m_product.canEdit(), &ProductTileFacts::ownerChanged);
    take(m_ofShop, ProductTiles::shopIdOf(m_product) > 0, &ProductTileFacts::ofShopChanged);
    take(m_flashSale, ProductTiles::flashSale(m_product), &ProductTileFacts::flashSaleChanged);
    take(m_promotionEnds, ProductTiles::hasPromotionEnd(m_product), &ProductTileFacts::promotionEndsChanged);
    Shop shop = TileRules::productShop(m_product);
    if (!(shop == m_shop)) {
        m_shop = std::move(shop);
        changed.append(&ProductTileFacts::shopChanged);
    }
    for (const auto signal : changed)
        (this->*signal)();
}

#include "moc_ProductTileFacts.cpp"
