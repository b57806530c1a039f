#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class KvContainer;
class QQmlEngine;
class QJSEngine;

// Tab state of the home screen: which tab is open and whether the bottom bar
// shows. The screen only shows this state and forwards gestures here. The tab
// is kept under "tabIndex" in the container "nav", so the next start opens
// on the tab the user left.
class NavController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool isBottomBarVisible READ isBottomBarVisible NOTIFY changed)

public:
    enum ScrollDirection { TowardsEnd, TowardsStart };
    Q_ENUM(ScrollDirection)

    // Restores the tab from `box` (null: nothing is kept). No default
    // argument: QML must reach the instance through create().
    NavController(KvContainer *box, QObject *parent);
    ~NavController() override;

    // The one instance; the first call builds it over the container "nav"
    // of the server client's key-value store.
    static NavController *instance();
    static NavController *create(QQmlEngine *, QJSEngine *);

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    bool isBottomBarVisible() const { return m_barVisible; }

    // A tap on a bar item.
    Q_INVOKABLE void barItemChangedIndex(int index);
    // The page view settled on another page after a swipe.
    Q_INVOKABLE void changeTabIndex(int index);
    Q_INVOKABLE void toggleVisibility();
    // Scrolling a page towards its end hides the bar, back towards the start shows it.
    Q_INVOKABLE void updateVisibility(NavController::ScrollDirection direction);

Q_SIGNALS:
    void changed();

private:
    void select(int index);
    void store() const;

    QPointer<KvContainer> m_box;
    int m_tabIndex = 0;
    bool m_barVisible = true;
};
