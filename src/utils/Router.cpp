/*
 * Turns a requested location into a shown page and keeps the stack of opened pages. to(), off()
 * and offAll() differ only in the mode they pass on: each has permitted() resolve the location
 * through land() and ask the guard, then show() changes the stack and emits the signals. back()
 * shortens the stack itself, or goes home through offAll().
 */
#include "utils/Router.h"

#include "utils/Links.h"

#include <QtDebug>

Router::Router(Guard guard, Availability available, QObject *parent)
    : QObject(parent)
    , m_guard(std::move(guard))
    , m_available(std::move(available))
{
}

Router::~Router() { }

QString Router::guardDestination() const
{
    // An unset isLogged counts as signed out, so with an empty guard "/" leads to "/login".
    if (!m_guard.isLogged || !m_guard.isLogged())
        return QStringLiteral("/login");
    const QString stored = m_guard.storedRoute ? m_guard.storedRoute() : QString();
    // A signed-in user without a usable stored route stays home.
    if (!isInAppPath(stored))
        return QStringLiteral("/");
    return stored;
}

RouteMatch Router::land(const QString &location) const
{
    RouteMatch m = RouteTable::resolve(location, m_available);
    if (!m.entry.guarded)
        return m;
    const QString destination = guardDestination();
    if (destination == u"/")
        return m;
    // The destination is matched afresh; its own entry is not guarded again,
    // so a stored route that leads back to "/" cannot loop.
    RouteMatch next = RouteTable::resolve(destination, m_available);
    return next;
}

void Router::show(const RouteMatch &match, Mode mode)
{
    // The rebinding has finished before the stack changes and before the window is told of the
    // page.
    if (match.entry.rebinds && m_rebind)
        m_rebind();
    switch (mode) {
    case Push:
        m_stack.append(match);
        break;
    case Replace:
        if (!m_stack.isEmpty())
            m_stack.removeLast();
        m_stack.append(match);
        break;
    case ReplaceAll:
        m_stack = { match };
        break;
    // back() has already removed the top entry and `match` refers to the new last one, so the
    // stack must stay untouched here.
    case Pop:
        break;
    }
    // The stack is already up to date, so a slot reading params() or location() gets the new page.
    Q_EMIT navigated(match.pageUrl(), match.params, mode);
    Q_EMIT locationChanged();
}

std::optional<RouteMatch> Router::permitted(const QString &location) const
{
    RouteMatch m = land(location);
    if (!m_guard.allows || m_guard.allows(m))
        return m;
    if (m_stack.isEmpty())
        return land(QStringLiteral("/"));
    return std::nullopt;
}

void Router::to(const QString &location)
{
    if (const std::optional<RouteMatch> m = permitted(location))
        show(*m, Push);
}
void Router::off(const QString &location)
{
    if (const std::optional<RouteMatch> m = permitted(location))
        show(*m, Replace);
}
void Router::offAll(const QString &location)
{
    if (const std::optional<RouteMatch> m = permitted(location))
        show(*m, ReplaceAll);
}

// Pages are compared by file once the guard has spoken, not by location: signed out and with no
// home set, a lone "/login" leads nowhere, since "/" lands there too.
std::optional<QString> Router::homeFromLonePage() const
{
    if (m_stack.size() != 1)
        return std::nullopt;
    const QString home = m_home ? m_home() : QString();
    const QString target = home.isEmpty() ? QStringLiteral("/") : home;
    // Home is not made again under what the person typed or chose there.
    if (land(target).pageUrl() == m_stack.last().pageUrl())
        return std::nullopt;
    return target;
}

bool Router::leadsBack() const
{
    return m_stack.size() >= 2 || homeFromLonePage().has_value();
}

void Router::back()
{
    if (m_stack.size() >= 2) {
        m_stack.removeLast();
        show(m_stack.last(), Pop);
    } else if (const std::optional<QString> home = homeFromLonePage()) {
        offAll(*home);
    }
}

QVariantMap Router::params() const
{
    return m_stack.isEmpty() ? QVariantMap() : m_stack.last().params;
}

QString Router::location() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last().location;
}

QString Router::pageName() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last().entry.page;
}
QString Router::frame() const
{
    return m_stack.isEmpty() ? QString() : RouteTable::frameName(m_stack.last().entry.frame);
}

#include "moc_Router.cpp"
