/*
 * Gives the offer picker its title filter, made as the picker's child so that it is destroyed with
 * it.
 */
#include "features/promotions/pages/PromotionOffers.h"

#include "models/shop/Sell.h"

namespace {

class AnyWordOfTitle : public PagingFilterOf<Sell>
{
public:
    using PagingFilterOf<Sell>::PagingFilterOf;

    bool shows(const Sell &record, const QString &term) const override
    {
        if (term.isEmpty())
            return true;
        const QString title = record.getTitle().toLower();
        // Two spaces in a row give an empty word, which every title contains; without the skip it
        // would show every offer.
        for (const QString &word : term.toLower().split(u' '))
            if (!word.isEmpty() && title.contains(word))
                return true;
        return false;
    }
};

} // namespace

PromotionOffers::PromotionOffers(QObject *parent)
    : QObject(parent)
    , m_filter(new AnyWordOfTitle(this))
{
}

#include "moc_PromotionOffers.cpp"
