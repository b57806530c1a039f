#pragma once

#include "platform/Singleton.h"
#include "utils/RouteTable.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

// The one navigator: keeps the stack of opened routes and tells the window
// which page to show. Every location, tapped or arriving from outside (push
// payloads, links, the stored route), goes through the route table and the
// guard on "/" here.
class Router : public QObject, public Singleton<Router>
{
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString pageName READ pageName NOTIFY locationChanged)
    // "", "route", "group" or "centred": the frame the page is shown in.
    Q_PROPERTY(QString frame READ frame NOTIFY locationChanged)
    Q_PROPERTY(int depth READ depth NOTIFY locationChanged)

public:
    enum Mode { Push = 0, Replace = 1, ReplaceAll = 2, Pop = 3 };
    Q_ENUM(Mode)

    struct Guard
    {
        std::function<bool()> isLogged;
        // The route stored for the next start ("" when none).
        std::function<QString()> storedRoute;
        // Whether the signed-in person has the right the page needs; a
        // refused page is not opened (the check tells the person why).
        // Unset: every page opens.
        std::function<bool(const RouteMatch &)> allows;
    };
    using Availability = std::function<bool(const QString &file)>;

    explicit Router(
        Guard guard = {}, Availability available = &RouteTable::fileInModule, QObject *parent = nullptr);
    ~Router() override;

    Q_INVOKABLE void to(const QString &location);
    Q_INVOKABLE void off(const QString &location);
    Q_INVOKABLE void offAll(const QString &location);
    Q_INVOKABLE void back();
    // A page's own back arrow: one page back, or home ("/") in place of
    // everything when the page is the only one (opened from a link, or put in
    // place of the page it was opened from), so the arrow always leads out.
    Q_INVOKABLE void backOrHome();
    // The shown route's parameters: query parameters with path parameters over them.
    Q_INVOKABLE QVariantMap params() const;

    // Where a location lands once the guard has spoken, without navigating.
    RouteMatch land(const QString &location) const;
    // Where the guard sends a user who opens "/".
    QString guardDestination() const;

    QString location() const;
    QString pageName() const;
    QString frame() const;
    int depth() const { return int(m_stack.size()); }
    const QList<RouteMatch> &stack() const { return m_stack; }

    // Called when a route that re-evaluates the start-up bindings opens.
    void setRebind(std::function<void()> rebind) { m_rebind = std::move(rebind); }

Q_SIGNALS:
    void navigated(const QString &pageUrl, const QVariantMap &params, int mode);
    void locationChanged();

private:
    void show(const RouteMatch &match, Mode mode);
    // The page `location` lands on, or none when the person has no right to
    // it; with nothing shown yet, a refused page gives way to "/".
    std::optional<RouteMatch> permitted(const QString &location) const;

    Guard m_guard;
    Availability m_available;
    std::function<void()> m_rebind;
    QList<RouteMatch> m_stack;
};
