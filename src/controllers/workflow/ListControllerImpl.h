/*
 * Holds one kind's records in step between the server, the data hub and the local store, with what
 * differs by kind read from m_traits. Server and store replies go into the hub's list; the pages
 * read rows chosen from it by selectRows(), over search texts that followHub() keeps aligned row
 * for row. The methods that wait on the network hold a copy of m_alive and check it before
 * touching the controller again, since the controller may go while a reply is out. Saves, steps
 * and cancels follow one path: post, merge the reply into the hub, store it where the kind stores,
 * then tell the listeners. The traits' callbacks may be unset for a kind, so several are tested
 * before they are called.
 */
#pragma once

// The definitions of ListController, included by the one .cpp of each kind
// that instantiates it: what reads the kind's records. What reads none is
// ListFrame's, compiled once in ListFrame.cpp.

#include "controllers/DataController.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/ExportUrl.h"
#include "controllers/workflow/ListController.h"
#include "controllers/workflow/TillTag.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Ordinal.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/Provider.h"
#include "services/LanguageService.h"
#include "services/RecordForms.h"

#include <QLocale>
#include <QtDebug>

namespace workflowlist {
// Passed through tr_ where it is shown, so it holds the untranslated text.
extern const QString kUnknownError;
// A refusal that says the shop cannot pay for the save.
bool insufficientFunds(const ApiRefusal &refusal);

// The sum of the amounts of a record's lines; 0 without lines.
template<class Line> double linesTotal(const std::optional<QList<Line>> &lines)
{
    double sum = 0;
    if (lines)
        for (const Line &line : *lines)
            sum += line.totalAmount;
    return sum;
}

// The form a record kept on this machine is sent again with: its server
// form without "api", its "photos" listing only the photos already on the
// server, the new ones travelling as file parts.
template<class R> ApiForm resendForm(const R &record)
{
    // Changed as a copy: addNewPhotos() below still reads the new photos from `record`, whose list
    // must stay whole.
    R sent = record;
    QList<Photo> kept;
    for (const Photo &photo : record.photos.value_or(QList<Photo> {}))
        if (!isNewPhoto(photo))
            kept.append(photo);
    // Set even when nothing was kept, so the form is made from an empty list rather than an absent
    // one. Of three photos with one new, the JSON lists two and the third is added as a file part.
    sent.photos = kept;
    ApiForm form = ApiForm::fromJson(sent.toServerJson());
    addNewPhotos(form, record.photos);
    return form;
}
} // namespace workflowlist

// The count is read from m_traits, not from `traits`, which has been moved from by then; this
// holds because m_traits is declared before m_texts. Following the hub here also prepares the
// texts of records it already has.
template<class R>
ListController<R>::ListController(KindTraits<R> traits, ListDependencies uses)
    : ListFrame(std::move(uses))
    , m_traits(std::move(traits))
    , m_texts(m_traits.searchTextCount)
{
    followHub();
}

// Coroutines still waiting share the flag and see it turn false. The links have to be cut by hand:
// their lambdas hold `this`, but their context object is the hub's list, so Qt would not end them
// when the controller goes.
template<class R> ListController<R>::~ListController()
{
    *m_alive = false;
    for (const QMetaObject::Connection &link : m_hubLinks)
        QObject::disconnect(link);
}

// Both ends are included, and a `last` below `first` does nothing. The rows must already exist in
// m_texts: callers reset or insert them first. Const, as a selection may have to prepare the
// texts, which are mutable for that.
template<class R> void ListController<R>::prepareTexts(qsizetype first, qsizetype last) const
{
    const QList<R> &records = m_uses.data->list<R>().records();
    for (qsizetype row = first; row <= last; ++row)
        m_texts.set(row, m_traits.searchTexts(records.at(row)), m_traits.shopOf(records.at(row)));
}

template<class R> void ListController<R>::prepareAll() const
{
    // Sized to the hub before any text is set. With an empty hub the range becomes 0 to -1 and the
    // loop does not run.
    m_texts.reset(m_uses.data->list<R>().size());
    prepareTexts(0, m_texts.rows() - 1);
    // Each slot's texts side by side, as a selection reads them.
    m_texts.compact();
}

template<class R> void ListController<R>::followHub()
{
    // Nothing is followed then and m_hubLinks stays empty, which shownIfChanged() takes as a sign
    // that it cannot rely on m_hubChanges.
    if (!m_uses.data || !m_traits.searchTexts)
        return;
    HubList<R> &hub = m_uses.data->list<R>();
    const auto all = [this] {
        ++m_hubChanges;
        prepareAll();
    };
    // Run once by hand for the records the hub held before the links were made.
    all();
    m_hubLinks.append(QObject::connect(
        &hub, &QAbstractItemModel::rowsInserted, &hub, [this](const QModelIndex &, int first, int last) {
            // The rows are opened before they are filled, so the texts behind them move along with
            // their records. An insert of rows 2 to 4 opens three rows at 2, and the old row 2
            // becomes row 5.
            ++m_hubChanges;
            m_texts.insertRows(first, last - first + 1);
            prepareTexts(first, last);
        }));
    m_hubLinks.append(QObject::connect(
        &hub, &QAbstractItemModel::rowsRemoved, &hub, [this](const QModelIndex &, int first, int last) {
            // The texts of the rows behind move up; no record needs reading again.
            ++m_hubChanges;
            m_texts.removeRows(first, last - first + 1);
        }));
    m_hubLinks.append(QObject::connect(
        &hub, &QAbstractItemModel::dataChanged, &hub, [this](const QModelIndex &from, const QModelIndex &to) {
            // The row count is unchanged here, so the texts are overwritten in place.
            ++m_hubChanges;
            prepareTexts(from.row(), to.row());
        }));
    // After a reset, a new layout or a move, a row number may stand for another record, so the
    // texts are all read again instead of being shifted.
    m_hubLinks.append(QObject::connect(&hub, &QAbstractItemModel::modelReset, &hub, all));
    m_hubLinks.append(QObject::connect(&hub, &QAbstractItemModel::layoutChanged, &hub, all));
    m_hubLinks.append(QObject::connect(&hub, &QAbstractItemModel::rowsMoved, &hub, all));
}

template<class R> void ListController<R>::setCurrent(const R &record)
{
    // Raised so that a getOne() still waiting finds another turn than its own and does not replace
    // this record when its reply comes.
    ++m_turn;
    m_current = record;
    tell(Change::Record);
}

template<class R> void ListController<R>::restore()
{
    if (!m_uses.container || m_traits.containerKey.isEmpty())
        return;
    const QByteArray stored = m_uses.container->read(m_traits.containerKey);
    if (stored.isEmpty())
        return;
    // Stored bytes that do not parse, or that R::fromJson refuses with an exception, are logged
    // and leave the current record as it was; so does JSON that is no object, without a log line.
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        if (doc.root().isObject())
            setCurrent(R::fromJson(doc.root()));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << m_traits.many + QStringLiteral(": stored record unreadable:") << e.what();
    }
}

template<class R> QCoro::Task<bool> ListController<R>::searchFromServer(qint64 shopId)
{
    // A `to` of 0 marks the end of the pages. While it is 0 nothing is sent, until the paging is
    // started again.
    if (pagination.to == 0 || m_fetching)
        co_return true;
    // Raised before the work is started, so a second call made while the page is out turns back at
    // the check above.
    setFlag(m_fetching, true);
    const Json payload = listQuery(pagination, shopId).toJson();
    const std::shared_ptr<bool> alive = m_alive;
    // The lambda captures nothing and takes all it needs as parameters. A coroutine copies its
    // parameters into its own frame, while captures would stay in the lambda object, which is gone
    // once this function has returned.
    auto work = [](ListController<R> *self, std::shared_ptr<bool> alive, Json payload,
                    qint64 shopId) -> QCoro::Task<> {
        auto fetching = Provider::fetch<Page<R>>(*self->m_traits.list, { .payload = payload });
        ApiResult<Page<R>> result = co_await fetching;
        // Checked before `self` is used at all: past this point the pointer would be dangling if
        // the controller had gone.
        if (!*alive)
            co_return;
        // Cleared on every outcome, a failure without a reply too, so the
        // list can ask again.
        self->setFlag(self->m_fetching, false);
        if (!result.ok()) {
            qCDebug(lcControllers).noquote()
                << self->m_traits.many + QStringLiteral(": page refused:") << result.refusal().bodyExcerpt();
            co_return;
        }
        const Page<R> &page = result.value();
        self->m_total = pageTotal(page.extra, self->m_traits.totalKey);
        self->tell(Change::Total);
        // Without the reply's paging data the record stays as it is, and the next call asks for
        // the same page again.
        if (page.meta) {
            self->pagination = self->pagination.following(page.meta);
            self->pagination.shopId = shopId;
            self->tell(Change::Paging);
        }
        if (DataController *hub = self->m_uses.data) {
            // The records are added one by one and the list is refreshed once, after the whole
            // page.
            for (const R &record : page.data)
                hub->add(record, false);
            hub->list<R>().refresh();
        }
        self->tell(Change::List);
    };
    // The caller does not wait for the page: the true given back says nothing of its outcome,
    // which arrives through `changed`.
    startDetached(work(this, alive, payload, shopId), m_traits.many + QStringLiteral(": loading a page"));
    co_return true;
}

template<class R> QCoro::Task<> ListController<R>::loadLocal(qint64 shopId)
{
    if (!m_uses.data || (!m_traits.localPage && !m_traits.storedPage) || localPagination.to == 0)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    setFlag(m_localFetching, true);
    const ListFilters filters = snapshot();
    // A copy goes to the store's readers, so the search term is set for this reading without
    // entering the list's own paging record.
    Pagination paging = localPagination;
    paging.term = search;
    try {
        auto counting = m_traits.localCount(*m_uses.data, shopId, paging, filters);
        const qint64 count = co_await counting;
        if (!*alive)
            co_return;
        qCDebug(lcControllers).noquote()
            << m_traits.many + QStringLiteral(" count ") + QString::number(count);
        // The total goes into both: the copy that is read with, and the list's record, which keeps
        // it when the next page is set below.
        localPagination.total = count;
        paging.total = count;
        if (m_traits.storedPage) {
            // The store's page `to`, as the wide table reads it; the list
            // moves on while the pages read fewer rows than were counted.
            auto reading = m_traits.storedPage(*m_uses.data, shopId, paging, filters);
            const QList<R> rows = co_await reading;
            if (!*alive)
                co_return;
            const qint64 size = std::max<qint64>(paging.perPage, 1);
            // With 45 counted and 20 a page, page 1 covers 20 and the list moves to page 2; page 3
            // covers 60, which reaches 45, and `to` becomes 0. An empty page ends the list as
            // well, so a count larger than what can be read does not keep it asking.
            if (rows.isEmpty() || paging.to * size >= count) {
                localPagination.to = 0;
            } else {
                localPagination.to = paging.to + 1;
                localPagination.page = paging.page + 1;
            }
        } else {
            auto reading = m_traits.localPage(*m_uses.data, shopId, paging, filters);
            const std::optional<Pagination> next = co_await reading;
            if (!*alive)
                co_return;
            // The kind's reader gives the whole next paging record, or none at the end, which is
            // written as `to` 0 like above.
            if (next)
                localPagination = *next;
            else
                localPagination.to = 0;
        }
        tell(Change::Paging);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << m_traits.many + QStringLiteral(": local page failed:") << e.what();
        if (!*alive)
            co_return;
    }
    // Outside the try, so a failed reading lowers the flag too and the list can ask again. The
    // paging is then not moved on by the failed page.
    setFlag(m_localFetching, false);
    tell(Change::List);
}

template<class R>
QCoro::Task<std::optional<typename ListController<R>::TablePage>> ListController<R>::tablePage(
    Pagination paging, qint64 shopId, QueryMap preset)
{
    // Offline there are two ways: a kind with stored pages has the store count and read one page,
    // any other cuts its page from the records the hub holds.
    if (m_uses.data && m_uses.data->isOffline()) {
        // At least 1, as the page count below divides by it.
        const qint64 size = std::max<qint64>(paging.perPage, 1);
        TablePage out { {}, paging };
        out.paging.page = std::max<qint64>(paging.page, 1);
        out.paging.currentPage = out.paging.page;
        if (m_traits.storedPage && m_traits.localCount) {
            // The store's page the table shows, counted under the filters.
            Pagination read = out.paging;
            // The store's readers take the page number from `to`, so the table's page is put
            // there, on a copy the caller does not get back.
            read.perPage = size;
            read.to = read.page;
            const ListFilters filters = snapshot();
            const std::shared_ptr<bool> alive = m_alive;
            auto counting = m_traits.localCount(*m_uses.data, shopId, read, filters);
            const qint64 count = co_await counting;
            if (!*alive)
                co_return std::nullopt;
            auto reading = m_traits.storedPage(*m_uses.data, shopId, read, filters);
            out.rows = co_await reading;
            out.paging.total = count;
            // Rounded up: 45 records at 20 a page give (45 + 19) / 20 = 3 pages, and 0 records
            // give 0.
            out.paging.lastPage = (count + size - 1) / size;
            co_return out;
        }
        // The records the table's filters keep are the list's, as the
        // phone's list shows them: their amounts make the total offline.
        const QList<R> all = shown(shopId);
        out.paging.total = all.size();
        out.paging.lastPage = (all.size() + size - 1) / size;
        // Pages count from 1: page 2 at 20 a page starts at row 20. A page past the end gives no
        // rows.
        out.rows = all.mid((out.paging.page - 1) * size, size);
        co_return out;
    }
    QueryMap query = listQuery(paging, shopId);
    for (const auto &item : preset.items())
        query.set(item.first, item.second);
    const Json payload = query.toJson();
    // Copied before the wait, since the refusal is logged even when the controller has gone and
    // m_traits with it.
    const QString kind = m_traits.many;
    const std::shared_ptr<bool> alive = m_alive;
    auto fetching = Provider::fetch<Page<R>>(*m_traits.list, { .payload = payload });
    ApiResult<Page<R>> result = co_await fetching;
    if (!*alive || !result.ok()) {
        if (!result.ok())
            qCDebug(lcControllers).noquote()
                << kind + QStringLiteral(": table page refused:") << result.refusal().bodyExcerpt();
        co_return std::nullopt;
    }
    // The table may be read before (or without) the phone's list: its
    // page's figure is the list's total as well.
    if (!m_traits.totalKey.isEmpty()) {
        m_total = pageTotal(result.value().extra, m_traits.totalKey);
        tell(Change::Total);
    }
    // A reply without paging data gives the caller's own paging back. The list's `pagination` is
    // left alone in either case, so turning the table's pages does not move the list.
    TablePage out { result.value().data,
        result.value().meta ? paging.following(result.value().meta) : paging };
    out.paging.shopId = shopId;
    co_return out;
}

// The numbers are rows of the hub's list as it stands now; they must be used before that list
// changes.
template<class R> QList<qsizetype> ListController<R>::selectRows(qint64 shopId) const
{
    if (!m_uses.data)
        return {};
    const QList<R> &records = m_uses.data->list<R>().records();
    // The hub's list is followed from the start: a list that outgrew the
    // texts was changed behind its signals and is read again whole.
    if (m_texts.rows() != records.size())
        prepareAll();
    return m_traits.selector(
        Selection<R> { .records = records, .texts = m_texts, .shopId = shopId }, snapshot());
}

template<class R> QList<R> ListController<R>::select(qint64 shopId) const
{
    return recordsAt(selectRows(shopId));
}

template<class R> void ListController<R>::dropUnselected(qint64 shopId)
{
    if (!m_uses.data)
        return;
    // Chosen as copies before anything is removed, because row numbers would shift during the
    // removal. What stays is decided by the records' ==, so a record equal to a kept one stays
    // too.
    const QList<R> kept = select(shopId);
    m_uses.data->list<R>().removeIf([&kept](const R &record) { return !kept.contains(record); });
}

template<class R> QList<R> ListController<R>::recordsAt(const QList<qsizetype> &rows) const
{
    QList<R> out;
    if (!m_uses.data)
        return out;
    const QList<R> &records = m_uses.data->list<R>().records();
    // The records come out in the order of `rows`, so the selector's order is the order shown.
    // Each row must lie within the hub's present list.
    out.reserve(rows.size());
    for (qsizetype row : rows)
        out.append(records.at(row));
    return out;
}

template<class R> QList<R> ListController<R>::shown(qint64 shopId)
{
    // Forgets what shownIfChanged() gave last, so its next call gives the list even if the rows
    // are the same.
    m_shown.reset();
    return shownAt(selectRows(shopId));
}

template<class R> std::optional<QList<R>> ListController<R>::shownIfChanged(qint64 shopId)
{
    // The rows are chosen anew each time; what is spared is copying the records and summing their
    // amounts. If a longer search still keeps rows 0, 3 and 7 and the hub told no change, nothing
    // is given back.
    QList<qsizetype> rows = selectRows(shopId);
    const bool offline = m_uses.data && m_uses.data->isOffline();
    // Without the hub's signals followed, a change could pass unseen.
    if (m_shown && !m_hubLinks.isEmpty() && m_shown->hubChanges == m_hubChanges && m_shown->shopId == shopId
        && m_shown->offline == offline && m_shown->rows == rows)
        return std::nullopt;
    // Read before `rows` is moved into m_shown below.
    QList<R> out = shownAt(rows);
    m_shown
        = Shown { .rows = std::move(rows), .shopId = shopId, .offline = offline, .hubChanges = m_hubChanges };
    return out;
}

template<class R> QList<R> ListController<R>::shownAt(const QList<qsizetype> &rows)
{
    QList<R> out = recordsAt(rows);
    if (m_uses.data && m_uses.data->isOffline()) {
        double sum = 0;
        for (const R &record : out)
            sum += amountOf(record);
        // Told on a real change of the sum alone, so showing the same records again does not
        // announce a new total.
        if (sum != m_localTotal) {
            m_localTotal = sum;
            tell(Change::Total);
        }
    }
    return out;
}

template<class R> double ListController<R>::amountOf(const R &record) const
{
    // A kind without an amount of its own counts as 0 here and so may fall through to its lines.
    // An unsent record with own amount 0 and lines of 12 and 8 gives 20; one with server id 41 and
    // amount 0 stays at 0.
    const double own = m_traits.amount ? m_traits.amount(record) : 0;
    const std::optional<qint64> id = m_traits.serverId(record);
    if (own != 0 || (id && *id > 0) || !m_traits.linesAmount)
        return own;
    return m_traits.linesAmount(record);
}

template<class R> QString ListController<R>::amountText(const R &record) const
{
    return formatPrice(currency(), amountOf(record));
}

template<class R> double ListController<R>::total() const
{
    return m_uses.data && m_uses.data->isOffline() ? m_localTotal : m_total;
}

template<class R> bool ListController<R>::sameRecord(const R &a, const R &b) const
{
    // Empty references match nothing, or two records without one would pass as the same. The ids
    // then decide, and they count from 1 up: two unsent records that both have id 0 are different
    // records.
    const QString ra = m_traits.reference ? m_traits.reference(a) : QString();
    if (!ra.isEmpty() && ra == m_traits.reference(b))
        return true;
    const std::optional<qint64> ia = m_traits.serverId(a);
    return ia && *ia > 0 && ia == m_traits.serverId(b);
}

template<class R> void ListController<R>::merge(const R &record, bool atFront)
{
    if (m_uses.data)
        m_uses.data->add(record, atFront);
}

template<class R> void ListController<R>::keep(const R &record)
{
    if (!m_uses.objects || !m_traits.store)
        return;
    // A failure of the store is logged and goes no further, so a record the server has accepted
    // still counts as saved for the caller.
    try {
        m_traits.store(*m_uses.objects, record);
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << m_traits.many + QStringLiteral(": storing failed:") << e.what();
    }
}

template<class R> QCoro::Task<std::optional<R>> ListController<R>::getOne(QString key, bool refresh)
{
    // Gives the current record without raising the counters or sending anything, so an asking
    // already out keeps its turn.
    if (key.isEmpty()) {
        const R copy = m_current;
        co_return copy;
    }
    // A reply becomes current only while nothing else did since it was
    // asked for: a page opened for A, then B, keeps B when A's comes last.
    const quint64 ask = ++m_asks;
    // Opening A gives turn 1, then B gives turn 2. If A's reply comes last it carries turn 1, so
    // it is merged into the hub and B stays current.
    const quint64 turn = ++m_turn;
    if (m_uses.data && !refresh) {
        for (const R &held : m_uses.data->list<R>().records())
            if (m_traits.key(held) == key) {
                // Copied first: `held` lies in the hub's list, which a listener told below may
                // change.
                const R copy = held;
                m_current = copy;
                tell(Change::Record);
                co_return copy;
            }
    }
    const std::shared_ptr<bool> alive = m_alive;
    // Kept apart from m_asks, which also counts askings answered from the hub. If A is being
    // fetched and B is then found in the hub, A is still the latest fetch, and its reply must
    // lower the loading flag.
    m_latestFetch = ask;
    setFlag(m_loading, true);
    auto fetching = Provider::fetch<R>(*m_traits.get, { .ids = { key } });
    ApiResult<R> result = co_await fetching;
    if (!*alive)
        co_return std::nullopt;
    if (ask == m_latestFetch)
        setFlag(m_loading, false);
    if (!result.ok()) {
        // A record no longer asked for fails quietly.
        if (ask == m_asks)
            messages()->showError(result.refusal().errorMessage());
        co_return std::nullopt;
    }
    const R fetched = result.value();
    merge(fetched, false);
    // Set directly and not through setCurrent(), which would raise the turn; the asking's turn
    // then still equals turn(), the sign that its reply became current.
    if (turn == m_turn) {
        m_current = fetched;
        tell(Change::Record);
    }
    co_return fetched;
}

template<class R> QString ListController<R>::freeReference(const QString &stem, qint64 count) const
{
    // With the stem "R" and a count of 7 the first try is "R7", before the till's tag.
    return freeReference([&stem](qint64 n) { return stem + QString::number(n); }, count);
}

template<class R>
QString ListController<R>::freeReference(const std::function<QString(qint64)> &make, qint64 count) const
{
    // The hub is searched before the store. A store lookup that throws is logged and counts as not
    // taken, so the loop below does not depend on the store to come to an end.
    const auto taken = [this](const QString &reference) {
        if (m_uses.data)
            for (const R &held : m_uses.data->list<R>().records())
                if (m_traits.reference(held) == reference)
                    return true;
        if (m_uses.objects && m_traits.referenceStored) {
            try {
                return m_traits.referenceStored(*m_uses.objects, reference);
            } catch (const std::exception &e) {
                qCWarning(lcControllers).noquote()
                    << m_traits.many + QStringLiteral(": reference lookup failed:") << e.what();
            }
        }
        return false;
    };
    // The check is made on the tagged reference, the one the record will carry. If those of 4 and
    // 5 are held, a count of 4 ends at 6.
    QString reference = taggedReference(make(count), m_uses.till);
    while (taken(reference))
        reference = taggedReference(make(++count), m_uses.till);
    return reference;
}

template<class R> QCoro::Task<std::optional<R>> ListController<R>::save(bool silent)
{
    const std::shared_ptr<bool> alive = m_alive;
    // The record as it is now: the form, the outbox marks and what is kept offline all use this
    // copy, whatever becomes current while the post is out.
    const R sent = m_current;
    MessageService *bar = messages();
    ApiForm form;
    {
        // Reading picked photos may take a moment.
        const bool photos = [&] {
            // Decided at compile time, so that kinds whose record has no `photos` field can be
            // built from this code too.
            if constexpr (requires { sent.photos.has_value(); })
                return sent.photos.has_value();
            return false;
        }();
        LoaderHandle loader;
        if (photos)
            loader = bar->showLoader(true);
        if (m_traits.form)
            form = m_traits.form(sent);
        loader.close();
    }
    setFlag(m_loading, true);
    std::optional<R> placed;
    try {
        // A JSON body, where the kind has one, replaces the whole request, so the form is not sent
        // beside it.
        Provider::Request request { .form = form };
        if (m_traits.body)
            request = Provider::Request { .payload = m_traits.body(sent) };
        auto posting = Provider::fetch<R>(*m_traits.save, std::move(request));
        ApiResult<R> result = co_await posting;
        if (!*alive)
            co_return std::nullopt;
        setFlag(m_loading, false);
        // Before the outcomes part, so the outbox is marked or cleared the same way for a success,
        // a refusal and no connection.
        settle(sent, result.ok() ? &result.value() : nullptr);
        if (result.ok()) {
            // The server's copy takes over here: it is stored if the kind stores its saves,
            // becomes current and goes into the hub. After a refusal or without a connection the
            // current record stays as it was typed.
            placed = result.value();
            if (m_traits.storesSaved)
                keep(*placed);
            m_current = *placed;
            merge(*placed, m_traits.savedAtFront);
            if (!silent && !m_traits.placed.isEmpty())
                bar->showSuccess(tr_(m_traits.placed));
        } else if (result.offline()) {
            // Nothing typed is lost: kept to be sent again, or held for
            // this run, and the person is told which.
            if (m_traits.keepsUnsent)
                keep(sent);
            if (m_traits.keepsUnsent || m_traits.holdsUnsent)
                merge(sent, m_traits.savedAtFront);
            bar->showError(tr_(m_traits.keepsUnsent ? m_traits.unsentKept : m_traits.unsentHeld));
        } else {
            if (workflowlist::insufficientFunds(result.refusal()))
                bar->showError(tr_(QStringLiteral("Insufficient funds.")));
            else
                bar->showError(result.refusal().errorMessage());
            // Put at the front whatever savedAtFront says, and in the hub alone: a refused record
            // is not stored.
            if (m_traits.holdsRefused)
                merge(sent, true);
        }
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << m_traits.many + QStringLiteral(": saving failed:") << e.what();
        if (!*alive)
            co_return std::nullopt;
        // An exception counts as not accepted, so the record sent is marked in the outbox. It is
        // held in the hub as offline, but not written to the store here.
        settle(sent, nullptr);
        setFlag(m_loading, false);
        if (m_traits.keepsUnsent || m_traits.holdsUnsent)
            merge(sent, m_traits.savedAtFront);
    }
    // Told for failures as well, since those may have put the unsent record into the list.
    tell(Change::Record);
    tell(Change::List);
    const std::optional<R> copy = placed;
    co_return copy;
}

// Works on the record given and leaves the current one alone. No message is shown: the caller
// learns the outcome from the result, and a record that was not taken stays where it was kept.
template<class R> QCoro::Task<bool> ListController<R>::saveOld(R record)
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        // Sent as the save sends it: its JSON body, else its form.
        Provider::Request request;
        // The kind's own resend form comes before its save form, for kinds whose kept records need
        // another one.
        if (m_traits.body)
            request.payload = m_traits.body(record);
        else
            request.form = m_traits.resendForm ? m_traits.resendForm(record) : m_traits.form(record);
        auto posting = Provider::fetch<R>(*m_traits.save, std::move(request));
        ApiResult<R> result = co_await posting;
        if (!*alive)
            co_return false;
        settle(record, result.ok() ? &result.value() : nullptr);
        if (!result.ok())
            co_return false;
        const R placed = result.value();
        const QString local = m_traits.reference ? m_traits.reference(record) : QString();
        // If "A5" was sent and came back as "A9", the copies under "A5" go from the hub and the
        // store before the new one is merged. Otherwise the same record would be listed twice, and
        // the old copy could be sent again.
        if (!local.isEmpty() && local != m_traits.reference(placed)) {
            if (m_uses.data)
                m_uses.data->list<R>().removeIf(
                    [this, &local](const R &held) { return m_traits.reference(held) == local; });
            if (m_uses.objects && m_traits.forget) {
                auto forgetting = m_traits.forget(*m_uses.objects, record);
                co_await forgetting;
            }
        }
        merge(placed, false);
        keep(placed);
        tell(Change::List);
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote()
            << m_traits.many + QStringLiteral(": resending failed:") << e.what();
    }
    co_return false;
}

// A null `placed` means the server did not accept the record. Kinds without an outbox, an outbox
// kind or a reference are passed over, as the marks are kept by reference.
template<class R> void ListController<R>::settle(const R &sent, const R *placed)
{
    if (!m_uses.outbox || m_traits.outboxKind.isEmpty() || !m_traits.reference)
        return;
    ImportOutbox outbox(m_uses.outbox);
    const QString key = m_traits.reference(sent);
    outbox.settle(m_traits.outboxKind, key, placed != nullptr);
    // A record taken under another reference may have marks under both; the call above deals with
    // the one sent, this one with the server's.
    if (placed && m_traits.reference(*placed) != key)
        outbox.clear(m_traits.outboxKind, m_traits.reference(*placed));
}

template<class R>
QCoro::Task<std::optional<R>> ListController<R>::action(R record, bool refresh, QString path)
{
    MessageService *bar = messages();
    // A record the server does not know, or one without a step to take, has
    // no address to post to.
    if (!m_traits.serverId(record) || (path.isEmpty() && !m_traits.hasStep(record))) {
        bar->showError(tr_(workflowlist::kUnknownError));
        co_return std::nullopt;
    }
    const std::shared_ptr<bool> alive = m_alive;
    LoaderHandle loader = bar->showLoader(true);
    setFlag(m_loading, true);
    // The record's own step is asked for only when no path was given, which the check above has
    // shown to exist.
    if (path.isEmpty())
        path = m_traits.stepPath(record);
    auto posting = Provider::fetch<R>(*m_traits.action, { .path = path });
    ApiResult<R> result = co_await posting;
    // Closed before the check below, so the loader goes away even if the controller has gone
    // meanwhile.
    loader.close();
    if (!*alive)
        co_return std::nullopt;
    setFlag(m_loading, false);
    std::optional<R> updated;
    if (result.ok()) {
        updated = result.value();
        merge(*updated, false);
        keep(*updated);
        // `refresh` decides about the current record alone; the hub and the store take the reply
        // either way.
        if (refresh)
            m_current = *updated;
    } else {
        tellRefused(result.refusal());
    }
    tell(Change::Record);
    tell(Change::List);
    co_return updated;
}

template<class R> QCoro::Task<std::optional<R>> ListController<R>::cancel(R record)
{
    const std::optional<qint64> id = m_traits.serverId(record);
    // An id that is absent, 0 or negative means the server has no such record, so there is nothing
    // to post.
    if (!id || *id <= 0) {
        // Never sent: it goes from this machine, lines and all.
        if (m_uses.objects && m_traits.forget) {
            auto forgetting = m_traits.forget(*m_uses.objects, record);
            co_await forgetting;
        }
        // Equality finds the record even when it has neither a reference nor a server id;
        // sameRecord() finds a copy whose other fields have changed since.
        if (m_uses.data)
            m_uses.data->list<R>().removeIf(
                [this, &record](const R &held) { return held == record || sameRecord(held, record); });
        tell(Change::List);
        co_return std::nullopt;
    }
    const std::shared_ptr<bool> alive = m_alive;
    MessageService *bar = messages();
    LoaderHandle loader = bar->showLoader(true);
    setFlag(m_loading, true);
    const QString path = m_traits.cancelPath + QString::number(*id);
    auto posting = Provider::fetch<R>(*m_traits.action, { .path = path });
    ApiResult<R> result = co_await posting;
    loader.close();
    if (!*alive)
        co_return std::nullopt;
    setFlag(m_loading, false);
    std::optional<R> cancelled;
    if (result.ok()) {
        cancelled = result.value();
        // The page shows what the server now holds.
        const std::optional<qint64> currentId = m_traits.serverId(m_current);
        // The id has to be present, or a current record without one would equal a reply without
        // one. Another record opened during the wait is kept as current.
        if (currentId && currentId == m_traits.serverId(*cancelled))
            m_current = *cancelled;
        merge(*cancelled, false);
        keep(*cancelled);
    } else {
        tellRefused(result.refusal());
    }
    tell(Change::Record);
    tell(Change::List);
    co_return cancelled;
}

// The shop is the record's own, not the one now chosen. For shop 12 and key 345 the path ends in
// the kind and "345", and with the query "?&shop_id=12" follows.
template<class R> QString ListController<R>::shareLink(const R &record, bool withQuery) const
{
    const QString shop = QString::number(m_traits.shopOf(record));
    QString link = QStringLiteral("https://") + m_uses.webHost + QStringLiteral("/businesses/") + shop + u'/'
        + m_traits.shareKind + u'/' + m_traits.key(record);
    if (withQuery)
        link += QStringLiteral("?&shop_id=") + shop;
    return link;
}
