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
    // Whether back leads anywhere from the shown page (it does from every
    // page but home): where a back arrow shows.
    Q_PROPERTY(bool leadsBack READ leadsBack NOTIFY locationChanged)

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
    // One page back, or home in place of everything when the page is the
    // only one (opened from a link, from the shop's drawer, or put in place
    // of the page it was opened from): every back arrow, key and button
    // leads out of a page, never into nothing. Home itself stays.
    Q_INVOKABLE void back();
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
    bool leadsBack() const;
    const QList<RouteMatch> &stack() const { return m_stack; }

    // Called when a route that re-evaluates the start-up bindings opens.
    void setRebind(std::function<void()> rebind) { m_rebind = std::move(rebind); }
    // Where a lone page's back leads (the person's dashboard); "/" unset.
    void setHome(std::function<QString()> home) { m_home = std::move(home); }

Q_SIGNALS:
    void navigated(const QString &pageUrl, const QVariantMap &params, int mode);
    void locationChanged();

private:
    void show(const RouteMatch &match, Mode mode);
    // The page `location` lands on, or none when the person has no right to
    // it; with nothing shown yet, a refused page gives way to "/".
    std::optional<RouteMatch> permitted(const QString &location) const;
    // Where back leads from a lone page: home, or none when the page is
    // home (or where the guard sends its visitor, the sign-in screen).
    std::optional<QString> homeFromLonePage() const;

    Guard m_guard;
    Availability m_available;
    std::function<void()> m_rebind;
    std::function<QString()> m_home;
    QList<RouteMatch> m_stack;
};
