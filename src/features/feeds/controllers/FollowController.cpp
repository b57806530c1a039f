/*
 * Holds the filed follows and the swipe flag in memory, on top of a key-value container opened
 * through box().
 */
#include "features/feeds/controllers/FollowController.h"

#include "core/json/StoredJson.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>

namespace follow_keys {

const QString kMyFollows = QStringLiteral("myFollowes");
const QString kFollowSwiped = QStringLiteral("followSwiped");

} // namespace follow_keys

using namespace follow_keys;

FollowController::FollowController(std::function<KvContainer *()> container, QObject *parent)
    : QObject(parent)
    , m_open(std::move(container))
    , m_myFollows([](const Follow &f) { return f.id; })
{
}

FollowController::~FollowController() = default;

KvContainer *FollowController::box()
{
    // A null result is not remembered: the next call asks the opener again.
    if (!m_box && m_open)
        m_box = m_open();
    return m_box;
}

void FollowController::onInit()
{
    KvContainer *kept = box();
    m_followSwiped = storedBool(kept, kFollowSwiped, m_followSwiped);
    if (std::optional<QList<Follow>> follows = storedList<Follow>(kept, kMyFollows, BadEntry::SkipsEntry))
        m_myFollows.assign(*follows);
    Q_EMIT changed();
}

void FollowController::setFollowSwiped(bool swiped)
{
    if (m_followSwiped == swiped)
        return;
    m_followSwiped = swiped;
    // The member has already changed, so a failed write costs only the stored value: it is logged
    // and the new flag holds for this run.
    if (KvContainer *kept = box(); kept && !kept->write(kFollowSwiped, swiped ? "true" : "false"))
        qCWarning(lcControllers).noquote() << "followes: followSwiped not stored";
    Q_EMIT changed();
}

void FollowController::addMyFollow(const Follow &follow)
{
    // With ids 5 and 7 held, filing 7 again replaces it in row 1, while filing 9 gives 9, 5, 7.
    if (m_myFollows.rowOf(follow.id))
        m_myFollows.upsert(follow);
    else
        m_myFollows.insert(0, follow);
    Q_EMIT changed();
}

#include "moc_FollowController.cpp"
