/*
 * Loads the withdrawals page by page, posts new ones and mirrors the list into a key-value
 * container. loadMore(), refresh() and confirm() start the coroutines detached, and the rows these
 * bring back are merged into m_list by id; from onInit() on, the list's valuesChanged signal
 * drives store(). m_pagination carries the paging state from one reply to the next request.
 * m_session ties a page request to the session that asked for it, so forget() can cut it off.
 */
#include "features/profiles/controllers/WithdrawController.h"

#include "core/Required.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/profiles/providers/WithdrawProvider.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace withdraws {
const QString kKey = u"withdraws"_s;
const QString kInsufficient = u"INSUFFICIENT_FUNDS"_s;
} // namespace withdraws

// Rows are keyed by id, and rows without an id all share the key 0.
WithdrawController::WithdrawController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_list(std::make_unique<RecordListModel<Withdraw>>([](const Withdraw &w) { return w.id.value_or(0); }))
{
    required(m_uses.messages, "WithdrawController::messages");
    required(m_uses.withdrawals, "WithdrawController::withdrawals");
}

WithdrawController::~WithdrawController() = default;

Pagination WithdrawController::freshPagination()
{
    return Pagination();
}

void WithdrawController::onInit()
{
    if (std::optional<QList<Withdraw>> kept
        = storedList<Withdraw>(m_uses.box, withdraws::kKey, BadEntry::SkipsEntry))
        m_list->assign(*kept);
    // Connected after the restore, so bringing the stored list back does not write it again.
    connect(m_list.get(), &RecordListModelBase::valuesChanged, this, &WithdrawController::store);
}

MessageService *WithdrawController::messages() const
{
    return m_uses.messages;
}

void WithdrawController::store()
{
    if (m_uses.box)
        m_uses.box->write(withdraws::kKey, jsonArrayOf(m_list->records()).dump());
}

double WithdrawController::available() const
{
    // Without the callback the balance counts as 0, so confirm() refuses as soon as the minimum is
    // above 0.
    return m_uses.available ? m_uses.available() : 0;
}

QCoro::Task<> WithdrawController::getWithdrawsFromServer()
{
    // A reply whose paging record says `to` 0 had the last rows: asking
    // again would only fetch that page once more.
    if (m_loading || m_pagination.to == 0)
        co_return;
    QPointer<WithdrawController> self(this);
    const quint64 session = m_session;
    m_loading = true;
    m_list->setLoading(true);
    Q_EMIT changed();
    auto asking = m_uses.withdrawals->getWithdraws<Withdraw>(m_pagination.toJson());
    const ApiResult<FlatPage<Withdraw>> reply = co_await asking;
    // Checked before any member is touched. A page from an earlier session must also leave the
    // loading flag alone: forget() has cleared it, and a newer load may have set it again.
    if (!self || session != m_session)
        co_return;
    m_loading = false;
    m_list->setLoading(false);
    // A failed reply leaves m_pagination as it was, so the next loadMore() asks for the same page.
    if (!reply.ok()) {
        qCDebug(lcControllers).noquote() << u"error getting"_s << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_pagination = *reply->meta;
    for (const Withdraw &w : reply->data) {
        qCDebug(lcControllers).noquote() << u"Date created: "_s + dateTimeText(w.createdAt);
        m_list->upsert(w);
    }
    Q_EMIT changed();
}

QCoro::Task<bool> WithdrawController::withdraw(QString phone)
{
    phone = phone.trimmed();
    if (phone.isEmpty()) {
        messages()->showError(tr_(u"Enter the number the money goes to."_s));
        co_return false;
    }
    QPointer<WithdrawController> self(this);
    LoaderHandle loader = messages()->showLoader(false);
    Json body = Json::object();
    body.set(u"phone", Json(phone));
    auto sending = m_uses.withdrawals->postWithdraw<Withdraw>(std::move(body));
    const ApiResult<Withdraw> reply = co_await sending;
    // Closed before the check on `self`, so the loader goes away even when the controller was
    // destroyed during the wait.
    loader.close();
    if (!self)
        co_return false;
    if (!reply.ok()) {
        // This refusal is recognised by its whole body text, trimmed; other failures show the
        // reply's own message.
        if (reply.refusal().bodyText().trimmed() == withdraws::kInsufficient)
            messages()->showError(u"Insufficient funds."_s);
        else
            messages()->showError(reply.errorMessage());
        co_return false;
    }
    m_list->upsert(reply.value());
    Q_EMIT changed();
    // Nothing here subtracts the amount: available() asks its callback each time, so the reload is
    // what brings in the new balance.
    if (m_uses.reloadUser)
        m_uses.reloadUser();
    co_return true;
}

void WithdrawController::forget()
{
    // Example: a page asked for with m_session 0 lands after this made it 1; 0 and 1 differ, so
    // its rows are dropped.
    ++m_session;
    // The dropped page never clears the flag itself; left set, it would block the next person's
    // first load.
    m_loading = false;
    m_list->setLoading(false);
    m_list->assign({});
    // Written even when the list in memory was empty already: what a
    // restore brought back must not outlive the session.
    store();
    m_pagination = freshPagination();
    Q_EMIT changed();
}

void WithdrawController::loadMore()
{
    startDetached(getWithdrawsFromServer(), u"Loading the withdrawals"_s);
}

void WithdrawController::refresh()
{
    m_pagination = freshPagination();
    loadMore();
    if (m_uses.reloadUser)
        m_uses.reloadUser();
}

void WithdrawController::confirm(const QString &phone)
{
    // Example: with a minimum of 500, a balance of 500 goes on to withdraw() and 499 gets the
    // message. Without the callback the minimum is 0.
    const double minimum = m_uses.minimum ? m_uses.minimum() : 0;
    const double balance = available();
    // A value that is no number fails the check as a low balance does.
    if (!(minimum <= balance)) {
        messages()->showError(tr_(u"You need at least @amount to be able to withdraw from your account"_s,
            { { u"amount"_s, formatPrice(u"XAF"_s, minimum) } }));
        return;
    }
    startDetached(withdraw(phone), u"Withdrawing"_s);
}

#include "moc_WithdrawController.cpp"
