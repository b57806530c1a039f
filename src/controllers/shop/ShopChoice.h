#pragma once

#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>

// The choice of several of the user's shops on "/myshops?select=1": a
// caller hands the shops already chosen and waits; the page reads them,
// lets the user add or take out shops and, when left, hands the choice back.
// A choice started while another waits ends the first with its own shops.
class ShopChoice : public QObject, public Singleton<ShopChoice, WhenUnset::MadeOnFirstUse>
{
    Q_OBJECT

public:
    explicit ShopChoice(QObject *parent = nullptr);

    // Opens the page and yields the shops chosen there.
    QCoro::Task<QList<Shop>> choose(QList<Shop> initial);
    // The shops the page starts from (Shop values).
    Q_INVOKABLE QVariantList initial() const;
    // The page's choice, ending the wait; without a wait it changes nothing.
    Q_INVOKABLE void finish(const QVariantList &shops);

Q_SIGNALS:
    void finished(const QList<Shop> &shops);

private:
    QList<Shop> m_initial;
    bool m_waiting = false;
};
