#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class KvContainer;

// What the market's landing page reads beyond the controllers: the address
// of its banner picture, a new one every hour of the local time, and
// whether the user has once gone past the page (kept under "landingSwiped"
// in the container "feeds", so the swipe hint stays away after a restart).
class LandingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool swiped READ swiped NOTIFY swipedChanged)

public:
    // Reads the flag from `box` (null: nothing is kept). No default
    // argument: QML must make it through create().
    LandingState(KvContainer *box, QObject *parent);

    // One for each engine, over the container "feeds" of the server
    // client's key-value store, owned by the engine.
    static LandingState *create(QQmlEngine *engine, QJSEngine *);

    bool swiped() const { return m_swiped; }
    // The user went past the landing page: the hint does not come back.
    Q_INVOKABLE void markSwiped();

    // The server's base address, "/images/home/", then the year, month, day
    // and hour of `at` as plain numbers: "…/2024-3-59" at 9 on 5 March 2024.
    Q_INVOKABLE static QString bannerAddress(const QDateTime &at);
    // The time from `at` to the next full hour, when the address changes.
    Q_INVOKABLE static int msToNextHour(const QDateTime &at);

    // "Create Shop": signed out, the sign-in first, going on to the shop
    // form once it completes; signed in, the shop form at once.
    Q_INVOKABLE void createShop();

Q_SIGNALS:
    void swipedChanged();

private:
    QPointer<KvContainer> m_box;
    bool m_swiped = false;
};
