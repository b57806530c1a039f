#include "screens/NavController.h"

#include "controllers/ContainerKeys.h"

#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "services/BaseService.h"

#include <QQmlEngine>
#include <QtDebug>

namespace {
NavController *s_instance = nullptr;
constexpr int tabCount = 4;
const QString kKey = QStringLiteral("tabIndex");

int storedTab(const KvContainer *box)
{
    const qint64 index = storedWhole(box, kKey);
    return index >= 0 && index < tabCount ? int(index) : 0;
}
} // namespace

NavController::NavController(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_tabIndex(storedTab(box))
{
    if (box)
        qInfo().noquote() << QStringLiteral("stored tab ") + QString::number(m_tabIndex);
    if (!s_instance)
        s_instance = this;
}

NavController::~NavController()
{
    if (s_instance == this)
        s_instance = nullptr;
}

NavController *NavController::instance()
{
    if (!s_instance) {
        KvStore *store = BaseService::environment().store;
        new NavController(store ? store->container(Containers::nav) : nullptr, nullptr);
    }
    return s_instance;
}

NavController *NavController::create(QQmlEngine *, QJSEngine *)
{
    NavController *nav = instance();
    QQmlEngine::setObjectOwnership(nav, QQmlEngine::CppOwnership);
    return nav;
}

void NavController::store() const
{
    if (m_box)
        m_box->write(kKey, QByteArray::number(m_tabIndex));
}

void NavController::setTabIndex(int index)
{
    if (index < 0 || index >= tabCount || index == m_tabIndex)
        return;
    m_tabIndex = index;
    store();
    Q_EMIT changed();
}

void NavController::select(int index)
{
    if (index < 0 || index >= tabCount)
        return;
    const bool wasChanged = !m_barVisible || index != m_tabIndex;
    m_barVisible = true;
    m_tabIndex = index;
    store();
    if (wasChanged)
        Q_EMIT changed();
}

void NavController::barItemChangedIndex(int index)
{
    select(index);
}

void NavController::changeTabIndex(int index)
{
    select(index);
}

void NavController::toggleVisibility()
{
    m_barVisible = !m_barVisible;
    Q_EMIT changed();
}

void NavController::updateVisibility(ScrollDirection direction)
{
    const bool visible = direction == TowardsStart;
    if (visible == m_barVisible)
        return;
    m_barVisible = visible;
    Q_EMIT changed();
}
