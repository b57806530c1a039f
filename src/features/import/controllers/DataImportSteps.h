#pragma once

// The pull and the push of a kind the import keeps by key, as templates: the
// shared kinds' steps instantiate them in DataImport.cpp, and a feature that
// keeps a kind in the store includes this header in the one file that makes
// its step (DataImport::keptStep<R, E>()), which its entry's `importSteps`
// hands to start-up. Each kind is told by its dataimport::Kind<E>
// (DataImportKind.h).

#include "controllers/data/StoreRecords.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonError.h"
#include "features/import/controllers/DataImport.h"
#include "features/import/controllers/DataImportIds.h"
#include "features/import/controllers/DataImportKinds.h"
#include "models/catalogue/Category.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/EndpointTable.h"
#include "providers/Provider.h"

#include <QSet>
#include <QtDebug>

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace dataimport {

// A server that keeps announcing a next page cannot keep a step going for ever.
inline constexpr int kImportMostPages = 10000;

// The reply's paging record: read from "meta", or from the top level for the
// categories; none at all ends the step.
template<class P> Pagination importNextPage(const P &page)
{
    Pagination next;
    if (page.meta)
        next = *page.meta;
    else
        next.to = 0;
    next.my = true;
    return next;
}

// Of a page's records, the keys of those whose stored row waits to be sent
// (marked, or in the outbox's `marks`): no server copy is written over them.
// A row this run delivered lost its mark then, unless it was changed again
// here since. Read in the transaction that writes the page, so a row saved
// while the step ran is seen.
template<class E, class R>
QSet<QString> importWaitingAmong(
    objectstore::Store &store, std::int64_t shopId, const QList<R> &records, const QSet<QString> &marks)
{
    using K = Kind<E>;
    QSet<QString> waiting;
    QStringList keys;
    keys.reserve(records.size());
    for (const R &record : records)
        keys.append(K::keyOf(record));
    if (keys.isEmpty())
        return waiting;
    // Of each stored row only the fields its checks look at are read.
    objectstore::Box<E> &rows = store.box<E>();
    rows.raw().find(rows.query(K::ofShop(shopId) && K::withKeys(keys)).spec(),
        [&](std::int64_t, const objectstore::RecordView &v) {
            const typename K::Row row(v);
            const QString key = K::key(row);
            if (K::marked(row) || marks.contains(key))
                waiting.insert(key);
        });
    return waiting;
}

inline QSet<QString> importMarks(const ImportOutbox &outbox, const QString &kind)
{
    const QStringList keys = outbox.keys(kind);
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// The stored lines of the orders under `references`: an order from the
// server brings all its lines, and a removed order leaves none.
void importDropLines(objectstore::Store &store, const QStringList &references);

// The shop's products and collections kept here under keys of their own
// that no stored listing of the shop offers any more: the listing that
// offered one was delivered and the server's copy, under the server's id,
// took its place. Those a waiting listing still offers stay.
void importDropKeptOffered(objectstore::Store &store, std::int64_t shopId);

// What the worker made of one page: the next page to ask, the store ids of
// the records written, or why nothing was written.
struct ImportPageWritten
{
    std::optional<QString> unreadable; // the reply does not read as a page
    bool stalled = false; // its next page does not move on
    Pagination next;
    std::vector<std::int64_t> ids;
};

// The name a console line gives a row ("ShopProvider.getShop").
QString importEndpointName(const Endpoint &row);
// What a step's row says of a refusal.
QString importRefusalText(const ApiRefusal &refusal);
// The ids a feature's list row is asked with: the shop's, where its path
// holds one ("%1").
QStringList importIdsOf(const Endpoint &row, const QString &shopId);

} // namespace dataimport

template<class R, class E>
DataImport::StepRow DataImport::keptStep(StepRow row, std::function<QCoro::Task<bool>(R)> send)
{
    row.pull = [](DataImport &d, int step) { return d.pullPages<R, E>(step, true); };
    if (send)
        row.push = [send](DataImport &d, int step) { return d.pushEach<R, E>(step, send); };
    else
        row.push = {};
    return row;
}

template<class R, class E>
QCoro::Task<DataImport::Tally> DataImport::pushEach(int step, std::function<QCoro::Task<bool>(R)> send)
{
    using namespace dataimport;
    using K = Kind<E>;
    Tally tally;
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const QString kind = QString::fromUtf16(K::name);
    // The rows that wait, found on a worker from the few fields that tell:
    // every row of a large shop is looked at, and only those are read whole.
    auto finding = onWorker([store, shopId = m_shopId, marks = importMarks(m_outbox, kind)] {
        std::vector<std::int64_t> waiting;
        objectstore::Box<E> &rows = store->box<E>();
        rows.raw().find(
            rows.query(K::ofShop(shopId)).spec(), [&](std::int64_t id, const objectstore::RecordView &v) {
                const typename K::Row row(v);
                if (K::marked(row) || marks.contains(K::key(row)))
                    waiting.push_back(id);
            });
        return waiting;
    });
    const std::vector<std::int64_t> waiting = co_await std::move(finding);
    if (!*alive)
        co_return tally;
    for (const std::int64_t id : waiting) {
        // As it stands when its turn comes: a row removed since is not sent.
        const std::optional<E> stored = store->box<E>().get(id);
        if (!stored)
            continue;
        const E &row = *stored;
        const QString key = K::key(row);
        if (!K::marked(row) && !m_outbox.contains(kind, key))
            continue;
        bool delivered = false;
        try {
            R record = [&] {
                if constexpr (std::is_same_v<R, Warehouse>)
                    return R::fromObjectBox(row);
                else
                    return R::fromObjectBox(*store, row);
            }();
            std::function<QCoro::Task<bool>()> sendIt;
            if constexpr (std::is_same_v<R, Sell>) {
                // Only listings that carry their product or collection are sent.
                if (record.type == u"product" && record.product && m_uses.sendProduct) {
                    setSaving(tr_("Saving product"));
                    sendIt = [send = m_uses.sendProduct, product = *record.product] { return send(product); };
                } else if (record.type == u"collection" && record.collection && m_uses.sendCollection) {
                    setSaving(tr_("Saving collection"));
                    sendIt = [send = m_uses.sendCollection, collection = *record.collection] {
                        return send(collection);
                    };
                } else {
                    continue;
                }
            } else {
                if (!send)
                    continue;
                setSaving(tr_(stepRow(step).saving));
                sendIt = [send, record] { return send(record); };
            }
            QCoro::Task<bool> sending = sendIt();
            const bool taken = co_await std::move(sending);
            if (!*alive)
                co_return tally;
            if (taken) {
                if constexpr (K::staysMarked) {
                    // The mark follows what the server confirmed: the row as
                    // it was sent loses it; a row changed since (or replaced
                    // by the server's copy) is left as it stands, so a second
                    // change made here stays waiting and no pull writes over it.
                    store->inOneTransaction([&] {
                        std::optional<E> after = store->box<E>().get(*row.id);
                        if (after && *after == row) {
                            after->unsaved = 0;
                            store->box<E>().put(*after);
                        }
                    });
                    delivered = true;
                } else {
                    // Taken: the stored copy is the server's now, under the
                    // same store id, unless the kind's send put it elsewhere.
                    const std::optional<E> after = store->box<E>().get(*row.id);
                    delivered = !after || !K::marked(*after);
                }
            }
        } catch (const std::exception &e) {
            qCWarning(lcImport).noquote()
                << QStringLiteral("import: sending") << kind << QStringLiteral("failed:") << e.what();
            if (!*alive)
                co_return tally;
        }
        setSaving(QString());
        if (delivered) {
            ++tally.sent;
            m_outbox.clear(kind, key);
            if (K::staysMarked)
                m_delivered[step].insert(key);
        } else {
            ++tally.refused;
            // Marked, so that it is sent again even when its own marker
            // cannot tell (an edit of a record the server knows).
            m_outbox.mark(kind, key);
        }
    }
    co_return tally;
}

template<class R, class E> QCoro::Task<> DataImport::pullPages(int step, bool clears)
{
    using namespace dataimport;
    constexpr bool keyed = !std::is_void_v<E>;
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    QString kind;
    if constexpr (keyed)
        kind = QString::fromUtf16(Kind<E>::name);
    ReceivedIds received;
    bool complete = false;
    bool unsure = false;
    const auto refuse = [this, step](const ApiRefusal &refusal) {
        qCDebug(lcImport).noquote() << QStringLiteral("error getting") << refusal.statusText;
        const QString why = importRefusalText(refusal);
        m_rows.update(step, [&](ImportModel &row) {
            // After what the push said of the same kind.
            row.message = row.message.isEmpty() ? why : row.message + u'\n' + why;
        });
    };
    for (int n = 0; n < kImportMostPages; ++n) {
        const Pagination asked = m_rows.at(step).meta;
        if (asked.to == 0) {
            complete = true;
            break;
        }
        Json query = asked.toJson();
        const QString shop = QString::number(m_shopId);
        query.set(u"shop", Json(shop));
        query.set(u"shop_id", Json(shop));
        query.set(u"my", Json(QStringLiteral("true")));
        // The reply is decoded on the worker that writes it: one hop a page,
        // the records read and written while they are still warm.
        using Reply = std::conditional_t<std::is_same_v<R, Category>, FlatPage<R>, Page<R>>;
        // A feature's kind asks its own list row, with the shop's id where
        // its path holds one; the shared kinds ask their path of the home's.
        const Endpoint *own = stepRow(step).endpoint;
        const Endpoint &endpoint = own ? *own
            : std::is_same_v<R, Sell>  ? endpoints::sell::getSells
                                       : endpoints::home::getData;
        Provider::Request request { .payload = query };
        if (own)
            request.ids = importIdsOf(*own, shop);
        else if constexpr (!std::is_same_v<R, Sell>)
            request.path = QString::fromLatin1(stepRow(step).path);
        auto asking = Provider::send(endpoint, std::move(request));
        const ApiReply reply = co_await std::move(asking);
        if (!*alive)
            co_return;
        std::optional<ApiRefusal> refusal;
        if (!reply.ok())
            refusal = ApiRefusal::of(reply);
        else if (!reply.doc)
            refusal = unreadableReply(reply, importEndpointName(endpoint), QStringLiteral("not JSON"));
        if (refusal) {
            refuse(*refusal);
            break;
        }
        // One page is written on a worker in one transaction, record after
        // record in the reply's order, past the rows that wait to be sent.
        QSet<QString> marks;
        if constexpr (keyed)
            marks = importMarks(m_outbox, kind);
        const qsizetype most = pageBounds::mostFor(query);
        auto writing = onWorker([store, reply, asked, shopId = m_shopId, marks, most]() {
            (void)shopId; // read only for a kind kept by key
            ImportPageWritten out;
            Page<R> page;
            try {
                page = ReplyReader<Reply>::read(reply.json(), most);
            } catch (const JsonError &e) {
                out.unreadable = QString::fromUtf8(e.what());
                return out;
            }
            out.next = importNextPage(page);
            // A next page that does not move on would be asked for ever.
            if (out.next.to != 0 && out.next.page <= asked.page && asked.currentPage > 0) {
                out.stalled = true;
                return out;
            }
            std::vector<std::int64_t> &ids = out.ids;
            store->inOneTransaction([&] {
                // Run again from the start when the store had to grow, on the
                // same records: the one change a write makes to its record (an
                // order's new local keys) holds as well for the second try.
                ids.clear();
                QSet<QString> waiting;
                if constexpr (keyed)
                    waiting = importWaitingAmong<E>(*store, shopId, page.data, marks);
                for (R &record : page.data) {
                    if constexpr (keyed) {
                        if (waiting.contains(Kind<E>::keyOf(record)))
                            continue;
                    }
                    if constexpr (std::is_same_v<R, Administrator>) {
                        hub::storeMember(*store, record);
                        ids.push_back(record.id);
                    } else if constexpr (keyed) {
                        if constexpr (std::is_same_v<R, Order>)
                            importDropLines(*store, { record.reference });
                        // The server's copy waits for nothing here, whatever
                        // it echoes of the mark a change was sent with.
                        if constexpr (Kind<E>::staysMarked)
                            record.unsaved = 0;
                        // A row not stored (none: its write failed) leaves the
                        // old copy, which the clearing must then keep.
                        const E written = record.toObjectBox(*store);
                        ids.push_back(written.id.value_or(-1));
                    } else {
                        record.toObjectBox(*store);
                        ids.push_back(0);
                    }
                }
            });
            return out;
        });
        ImportPageWritten done = co_await std::move(writing);
        if (!*alive)
            co_return;
        if (done.unreadable) {
            refuse(unreadableReply(reply, importEndpointName(endpoint), *done.unreadable));
            break;
        }
        if (done.stalled) {
            m_rows.update(step, [](ImportModel &row) {
                row.message = tr_(QStringLiteral("An unknown error occurred. Please try again."));
            });
            break;
        }
        const Pagination next = done.next;
        const std::vector<std::int64_t> &written = done.ids;
        if (!*alive)
            co_return;
        for (const std::int64_t id : written) {
            if (id < 0)
                unsure = true;
            received.insert(id);
        }
        m_rows.update(step, [&](ImportModel &row) {
            row.meta = next;
            row.pulled += int(written.size());
        });
    }
    if constexpr (keyed) {
        if (clears && complete && !unsure) {
            received.seal();
            co_await clearUnreceived<E>(step, std::move(received));
        }
    }
}

template<class E> QCoro::Task<> DataImport::clearUnreceived(int step, dataimport::ReceivedIds received)
{
    using namespace dataimport;
    using K = Kind<E>;
    const std::shared_ptr<objectstore::Store> store = m_uses.store;
    const QString kind = QString::fromUtf16(K::name);
    // The outbox is read right before the worker reads the rows, in the one
    // transaction that removes them: a row marked since the step began is
    // seen as waiting and kept.
    auto clearing = onWorker([store, received = std::move(received), marks = importMarks(m_outbox, kind),
                                 delivered = m_delivered.value(step), shopId = m_shopId] {
        std::uint64_t removed = 0;
        store->inOneTransaction([&] {
            removed = 0;
            std::vector<std::int64_t> gone;
            QStringList goneKeys;
            // The shop's rows one at a time: a large shop is never held whole,
            // and a row the pull wrote is passed over before it is read.
            objectstore::Box<E> &rows = store->box<E>();
            rows.raw().find(
                rows.query(K::ofShop(shopId)).spec(), [&](std::int64_t id, const objectstore::RecordView &v) {
                    if (received.contains(id))
                        return;
                    const typename K::Row row(v);
                    const QString key = K::key(row);
                    const bool waits = K::marked(row) || marks.contains(key);
                    // A row this run delivered and not changed since goes too:
                    // the server's copy came under the server's key. So does a
                    // row whose mark went with an earlier run's delivery, when
                    // that run's pull failed or the program stopped before it.
                    if (!waits && (K::known(row) || delivered.contains(key) || K::staysMarked)) {
                        gone.push_back(id);
                        goneKeys.append(key);
                    }
                });
            if (!gone.empty()) {
                constexpr auto id = objectstore::queryProperty<&E::id>();
                removed = store->box<E>().query(id.oneOf(std::span<const std::int64_t>(gone))).remove();
                // An order goes with its lines.
                if constexpr (std::is_same_v<E, objectbox::SaleOrder>)
                    importDropLines(*store, goneKeys);
            }
            if constexpr (std::is_same_v<E, objectbox::Sell>)
                importDropKeptOffered(*store, shopId);
        });
        return removed;
    });
    const std::uint64_t removed = co_await std::move(clearing);
    if (removed > 0)
        qCDebug(lcImport).noquote()
            << QStringLiteral("import: %1 %2 no longer on the server removed").arg(removed).arg(kind);
}
