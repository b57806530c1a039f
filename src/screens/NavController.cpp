#include "screens/NavController.h"

#include <QQmlEngine>

namespace {
NavController *s_instance = nullptr;
constexpr int tabCount = 4;
} // namespace

NavController::NavController(QObject *parent)
    : QObject(parent)
{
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
    if (!s_instance)
        s_instance = new NavController(nullptr);
    return s_instance;
}

NavController *NavController::create(QQmlEngine *, QJSEngine *)
{
    NavController *nav = instance();
    QQmlEngine::setObjectOwnership(nav, QQmlEngine::CppOwnership);
    return nav;
}

void NavController::setTabIndex(int index)
{
    if (index < 0 || index >= tabCount || index == m_tabIndex)
        return;
    m_tabIndex = index;
    Q_EMIT changed();
}

void NavController::select(int index)
{
    if (index < 0 || index >= tabCount)
        return;
    const bool wasChanged = !m_barVisible || index != m_tabIndex;
    m_barVisible = true;
    m_tabIndex = index;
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
