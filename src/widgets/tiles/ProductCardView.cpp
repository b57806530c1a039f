/*
 * Turns a product and a shop into the flat values of one card and tells just the differences. Both
 * setters store their record, tell it and then call `refresh`, which has the tile rules work out a
 * whole new card, moves the differing fields into `m_card` and emits the collected signals at the
 * end. While `productChanged` or `shopChanged` is being handled, the card's fields are therefore
 * still the previous ones.
 */
#include "widgets/tiles/ProductCardView.h"

#include <QVarLengthArray>

void ProductCardView::setProduct(const Product &product)
{
    m_product = product;
    Q_EMIT productChanged();
    refresh();
}

void ProductCardView::setShop(const Shop &shop)
{
    m_shop = shop;
    Q_EMIT shopChanged();
    refresh();
}

void ProductCardView::refresh()
{
    ProductCard next = TileRules::productCard(m_product, m_shop);
    // Read before the fields are taken, as that overwrites the old `countdown`. Counting the old
    // card too means a promotion that just ended is also replaced and told: old true and new false
    // still gives true.
    const bool promoted = m_card.countdown || next.countdown;
    // Every field is in place before any change is told, so that what a
    // change sets off reads the whole new card.
    QVarLengthArray<void (ProductCardView::*)(), 32> changed;
    // Compares and moves one field and queues its signal without emitting it. Each field may be
    // taken once only, because its value is moved out of `next`.
    const auto take = [&](auto ProductCard::*field, void (ProductCardView::*signal)()) {
        if (m_card.*field == next.*field)
            return;
        m_card.*field = std::move(next.*field);
        changed.append(signal);
    };
    take(&ProductCard::id, &ProductCardView::idChanged);
    take(&ProductCard::saved, &ProductCardView::savedChanged);
    take(&ProductCard::title, &ProductCardView::titleChanged);
    take(&ProductCard::description, &ProductCardView::descriptionChanged);
    take(&ProductCard::thumbnail, &ProductCardView::thumbnailChanged);
    take(&ProductCard::localPicture, &ProductCardView::localPictureChanged);
    take(&ProductCard::reductionLabel, &ProductCardView::reductionLabelChanged);
    take(&ProductCard::reduced, &ProductCardView::reducedChanged);
    take(&ProductCard::shownPrice, &ProductCardView::shownPriceChanged);
    take(&ProductCard::shownOriginal, &ProductCardView::shownOriginalChanged);
    take(&ProductCard::priced, &ProductCardView::pricedChanged);
    take(&ProductCard::priceText, &ProductCardView::priceTextChanged);
    take(&ProductCard::originalText, &ProductCardView::originalTextChanged);
    take(&ProductCard::editable, &ProductCardView::editableChanged);
    take(&ProductCard::video, &ProductCardView::videoChanged);
    take(&ProductCard::categories, &ProductCardView::categoriesChanged);
    take(&ProductCard::orders, &ProductCardView::ordersChanged);
    take(&ProductCard::cod, &ProductCardView::codChanged);
    take(&ProductCard::buys, &ProductCardView::buysChanged);
    take(&ProductCard::stock, &ProductCardView::stockChanged);
    // Shares the signal of `stock`, so a change of the shop alone also makes readers of `stock`
    // read again.
    take(&ProductCard::stockShopId, &ProductCardView::stockChanged);
    take(&ProductCard::shopEditable, &ProductCardView::shopEditableChanged);
    take(&ProductCard::variantsShown, &ProductCardView::variantsShownChanged);
    take(&ProductCard::variants, &ProductCardView::variantsChanged);
    take(&ProductCard::wishes, &ProductCardView::wishesChanged);
    take(&ProductCard::status, &ProductCardView::statusChanged);
    take(&ProductCard::quantity, &ProductCardView::quantityChanged);
    take(&ProductCard::countdown, &ProductCardView::countdownChanged);
    take(&ProductCard::rated, &ProductCardView::ratedChanged);
    // Promotions have no equality: one shown is told again.
    if (promoted) {
        m_card.promotion = std::move(next.promotion);
        changed.append(&ProductCardView::promotionChanged);
    }
    // The list is local to this call, so a handler that sets another product runs a refresh with a
    // list of its own.
    for (const auto signal : changed)
        (this->*signal)();
}

#include "moc_ProductCardView.cpp"
