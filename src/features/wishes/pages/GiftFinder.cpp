/*
 * Drives the gift finder form: the typed text becomes a gift request, the server answers it with
 * ideas, and the listings of those ideas are then fetched one idea at a time. All of it works on
 * one shared request, which a reply, an opened gift or a new search replaces whole. Code that
 * resumes after a wait therefore checks first that the form still exists, and the listing search
 * also that the request is still the same one.
 */
#include "features/wishes/pages/GiftFinder.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/listings/controllers/SellController.h"
#include "features/wishes/providers/GiftProvider.h"
#include "models/shop/Pagination.h"
#include "models/shop/Sell.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

// QML calls this before it sets the element's properties, so a text bound to the form already
// finds the listing controller. A service that is not found stays null, which the methods using it
// check for.
void GiftFinderForm::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_gifts = services.find<GiftProvider>();
    m_sells = services.find<SellProvider>();
    m_listings = services.find<SellController>();
}

void GiftFinderForm::setInfo(const QString &info)
{
    // An unchanged text stops here, so a text field bound both ways does not loop.
    if (m_gift.info == info)
        return;
    m_gift.info = info;
    tellListings();
    Q_EMIT changed();
}

QVariantList GiftFinderForm::ideas() const
{
    QVariantList out;
    int number = 0;
    for (const GiftIdea &idea : m_gift.ideas) {
        GiftIdeaCell cell;
        cell.number = ++number;
        cell.name = idea.name;
        cell.description = idea.description;
        cell.section = QStringLiteral("idea-") + QString::number(idea.id.value_or(0));
        // Also true after a refused search, so a view can tell "no listings" from "not asked yet".
        cell.asked = idea.loaded != 0;
        for (const Sell &sell : idea.sells)
            cell.sells.append(QVariant::fromValue(sell));
        cell.terms = termsOf(idea.term);
        out.append(QVariant::fromValue(cell));
    }
    return out;
}

void GiftFinderForm::open(const QVariant &gift)
{
    m_gift = gift.canConvert<Gift>() ? gift.value<Gift>() : Gift();
    Q_EMIT changed();
    if (m_gift.id > 0)
        startDetached(searchSells(), QStringLiteral("Loading the gift ideas' listings"));
}

void GiftFinderForm::search()
{
    startDetached(send(), QStringLiteral("Sending a gift request"));
}

void GiftFinderForm::newSearch()
{
    m_gift = Gift();
    Q_EMIT changed();
    tellListings();
}

QCoro::Task<bool> GiftFinderForm::send()
{
    // A second press while the first is on its way sends nothing more.
    if (m_sending)
        co_return false;
    if (!m_gifts) {
        // Nothing sent: the request stays as typed, as when refused.
        qCWarning(lcPages).noquote() << QStringLiteral("A gift request not sent: no server");
        co_return false;
    }
    m_sending = true;
    QPointer<GiftFinderForm> self(this);
    LoaderHandle loader = ProgramServices::needFor<MessageService>(this).showLoader();
    auto posting = m_gifts->postGift(m_gift.toJson());
    const ApiResult<Gift> reply = co_await posting;
    // Closed before the check below, so the loader goes even when the form was destroyed during
    // the wait.
    loader.close();
    if (!self)
        co_return false;
    // Cleared before the listings are fetched, so a new request can be sent while they still load.
    m_sending = false;
    if (!reply.ok()) {
        // Only the server's own word is shown, or that its answer could not
        // be read; the request stays as typed.
        if (reply.refusal().message || reply.refusal().unreadable)
            ProgramServices::needFor<MessageService>(this).showError(reply.errorMessage());
        co_return false;
    }
    m_gift = *reply;
    Q_EMIT changed();
    tellListings();
    co_await searchSells();
    co_return true;
}

QCoro::Task<> GiftFinderForm::searchSells()
{
    QPointer<GiftFinderForm> self(this);
    // Remembered to notice, after each wait, that the form has moved on to another request.
    const qint64 giftId = m_gift.id;
    for (qsizetype i = 0; i < m_gift.ideas.size(); ++i) {
        if (!m_gift.ideas.at(i).sells.isEmpty())
            continue;
        if (!m_sells) {
            // Asked of no server: the idea shows no listings, as when refused.
            m_gift.ideas[i].loaded = 1;
            Q_EMIT changed();
            continue;
        }
        auto asking = m_sells->getSells(ideaQuery(m_gift.ideas.at(i)));
        const ApiResult<Page<Sell>> reply = co_await asking;
        // The form went, or moved on to another request, meanwhile.
        if (!self || m_gift.id != giftId || i >= m_gift.ideas.size())
            co_return;
        // Looked up again by index, since a reference kept across the wait could point into a
        // replaced list.
        GiftIdea &idea = m_gift.ideas[i];
        idea.loaded = 1;
        if (reply.ok()) {
            QList<Sell> rows = reply->data;
            SellController::fillCurrency(rows);
            idea.sells = rows;
        }
        Q_EMIT changed();
    }
}

Json GiftFinderForm::ideaQuery(const GiftIdea &idea)
{
    Pagination paging;
    paging.perPage = 3;
    paging.term = idea.name;
    Json query = paging.toJson();
    query.set(u"section", Json(QStringLiteral("idea-") + QString::number(idea.id.value_or(0))));
    return query;
}

QStringList GiftFinderForm::termsOf(const QString &term)
{
    // Splits at commas and keeps empty pieces: "red, blue" gives "red" and "blue". An empty text
    // returns early because splitting it would give one empty term.
    QStringList out;
    if (term.isEmpty())
        return out;
    for (const QString &piece : term.split(u','))
        out.append(piece.trimmed());
    return out;
}

void GiftFinderForm::tellListings() const
{
    if (m_listings)
        m_listings->setGift(m_gift);
}

#include "moc_GiftFinder.cpp"
