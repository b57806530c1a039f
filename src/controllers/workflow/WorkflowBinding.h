#pragma once

// What every workflow controller does the same with its list frame: its
// signals, its views' lists and its next page. Included by the
// controllers' .cpp files, after ListControllerImpl.h.

#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "controllers/workflow/ListController.h"
#include "core/messages/Detached.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QtDebug>
#include <QVariantList>

namespace workflow {

// The frame's changes as the controller's signals: `record` is the
// controller's own signal of its current record.
template<class Owner, class R> void bind(Owner &owner, ListController<R> &list, void (Owner::*record)())
{
    Owner *self = &owner;
    list.changed = [self, record](typename ListController<R>::Change change) {
        using Change = typename ListController<R>::Change;
        switch (change) {
        case Change::Record:
            Q_EMIT(self->*record)();
            break;
        case Change::Flags:
            Q_EMIT self->flagsChanged();
            break;
        case Change::Filters:
            Q_EMIT self->filtersChanged();
            break;
        case Change::List:
            Q_EMIT self->listChanged();
            break;
        case Change::Total:
            Q_EMIT self->totalChanged();
            break;
        case Change::Paging:
            Q_EMIT self->pagingChanged();
            break;
        }
    };
}

inline QVariantList numbers(const QList<qint64> &values)
{
    QVariantList out;
    for (qint64 v : values)
        out.append(double(v));
    return out;
}

template<class Chip, class R> QVariantList chips(const ListController<R> &list)
{
    QVariantList out;
    for (const auto &c : list.chips())
        out.append(QVariant::fromValue(Chip { .kind = c.key, .index = double(c.id), .label = c.text }));
    return out;
}

template<class R> QVariantList chosen(const ListController<R> &list, const QString &key)
{
    QVariantList out;
    for (const FilterChoice &c : list.chosen.value(key))
        out.append(QVariant::fromValue(c));
    return out;
}

template<class R> QVariantList tabs(const ListController<R> &list)
{
    QVariantList out;
    for (const ChartTab &tab : list.tabs())
        out.append(QVariant::fromValue(tab));
    return out;
}

// Makes the record of `key` current for its page: `setState` says 0 while
// it is asked for, then 1 when it came, 2 when it cannot be had (with the
// console line "Error loading <one>").
template<class Owner, class R>
void openRecord(Owner &owner, ListController<R> &list, const QString &key, bool refresh, void (Owner::*setState)(int))
{
    (owner.*setState)(0);
    auto opening = [](QPointer<Owner> self, ListController<R> *list, QString key, bool refresh,
                       void (Owner::*setState)(int)) -> QCoro::Task<> {
        auto getting = list->getOne(key, refresh);
        const std::optional<R> found = co_await getting;
        if (!self)
            co_return;
        if (!found)
            qWarning().noquote() << QStringLiteral("Error loading ") + list->traits().one << key;
        (self.data()->*setState)(found ? 1 : 2);
    };
    startDetached(opening(QPointer<Owner>(&owner), &list, key, refresh, setState),
        list.traits().many + QStringLiteral(": opening one"));
}

// The shop of a business list: the current shop when it has an id, else the
// route's.
template<class R> qint64 listShopId(const ListController<R> &list, qint64 routeShop)
{
    const qint64 current = list.uses().shops ? list.uses().shops->currentShop().id : 0;
    return current >= 1 ? current : routeShop;
}

// A moment as the cards show it; "-" for none.
inline QString dateText(const QDateTime &at)
{
    return at.isValid() ? QLocale().toString(at, QLocale::ShortFormat) : QStringLiteral("-");
}

// The first name of the record's staff member in `role` ("creator",
// "validator", "processor", else the shipper); "-" without one.
template<class R> QString staffName(const R &record, const QString &role)
{
    const auto *who = role == u"creator" ? &record.creator
        : role == u"validator"           ? &record.validator
        : role == u"processor"           ? &record.processor
                                         : &record.shipper;
    return *who && !(*who)->firstname.isEmpty() ? (*who)->firstname : QStringLiteral("-");
}

// The next page of the shop: the store's in the offline mode, else the
// server's.
template<class R> void more(ListController<R> &list, qint64 shopId)
{
    DataController *hub = list.uses().data;
    if (hub && hub->isOffline())
        startDetached(list.loadLocal(shopId), list.traits().many + QStringLiteral(": reading a local page"));
    else
        startDetached(list.searchFromServer(shopId), list.traits().many + QStringLiteral(": asking for a page"));
}

} // namespace workflow
