/*
 * Keeps three lists of wills in memory and mirrors two of them, m_wills and m_newWills, to the
 * container. onInit fills those two from storage and then has watch write each back on a worker
 * whenever its row count changes; m_myWills is neither restored nor stored. Changed products and
 * collections are copied into the wills that hold them, and changed() tells the listeners.
 */
#include "features/wishes/controllers/WillController.h"

#include "core/Worker.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "features/wishes/controllers/WishItems.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QPointer>

namespace will_keys {

const QString kWills = QStringLiteral("wills");
const QString kNewWills = QStringLiteral("newwills");

// The identity of a row in all three lists.
qint64 willKey(const Will &w)
{
    return w.id;
}

} // namespace will_keys

using namespace will_keys;

WillController::WillController(KvContainer *container, QObject *parent)
    : QObject(parent)
    , m_box(container)
    , m_wills(willKey)
    , m_newWills(willKey)
    , m_myWills(willKey)
{
}

WillController::~WillController() = default;

void WillController::onInit()
{
    // Restored before watch connects, so filling the list does not write the same rows straight
    // back. An unreadable entry is skipped and the others are kept.
    if (std::optional<QList<Will>> kept = storedList<Will>(m_box, kWills, BadEntry::SkipsEntry))
        m_wills.assign(*kept);
    watch(m_wills, kWills);
    if (std::optional<QList<Will>> kept = storedList<Will>(m_box, kNewWills, BadEntry::SkipsEntry))
        m_newWills.assign(*kept);
    watch(m_newWills, kNewWills);
    Q_EMIT changed();
}

void WillController::watch(RecordListModel<Will> &list, const QString &key)
{
    if (!m_box)
        return;
    // Rows added or taken away change the list; an item replaced inside a
    // will does not.
    connect(&list, &RecordListModelBase::countChanged, this,
        [this, &list, key] { storeRowsOnWorker(m_box, key, list.records()); });
}

// Looks in m_wills and m_myWills, not in m_newWills. A collection without an id is looked up as 0,
// and changed() is emitted whether or not a will held it.
void WillController::collectionChanged(const Collection &collection)
{
    const qint64 id = collection.id.value_or(0);
    const auto put = [&collection](Will &w) { w.collection = collection; };
    changeFirstHolding<Will>(m_wills, QStringLiteral("collection"), id, put);
    changeFirstHolding<Will>(m_myWills, QStringLiteral("collection"), id, put);
    Q_EMIT changed();
}

void WillController::productChanged(const Product &product)
{
    const auto put = [&product](Will &w) { w.product = product; };
    changeFirstHolding<Will>(m_wills, QStringLiteral("product"), product.id, put);
    changeFirstHolding<Will>(m_myWills, QStringLiteral("product"), product.id, put);
    Q_EMIT changed();
}

#include "moc_WillController.cpp"
