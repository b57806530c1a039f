#pragma once

// What every workflow controller does the same with its record kind: open
// one for its page, save the current one, wait for its form. Included by
// the controllers' .cpp files, after ListControllerImpl.h.

#include "controllers/workflow/ListController.h"
#include "controllers/workflow/WorkflowController.h"
#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "models/catalogue/Photo.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QVariantList>
#include <QtDebug>

#include <functional>
#include <optional>
#include <tuple>

namespace workflow {

// Makes the record of `key` current for its page: the owner's openState
// says 0 while it is asked for (1 at once when `held`: the copy current is
// the one asked for), then 1 when it came, 2 when it cannot be had and is
// not held (with the console line "Error loading <one>"). `came`, when
// given, is told whether it came and became current. An opening that a
// later one overtook tells nothing: the later one tells the page.
template<class R>
void openRecord(WorkflowController &owner, ListController<R> &list, const QString &key, bool refresh,
    bool held = false, std::function<void(bool)> came = {})
{
    owner.setOpenState(held ? 1 : 0);
    auto opening = [](QPointer<WorkflowController> self, ListController<R> *list, QString key, bool refresh,
                       bool held, std::function<void(bool)> came) -> QCoro::Task<> {
        auto getting = list->getOne(key, refresh);
        const quint64 ask = list->asks();
        const quint64 turn = list->turn();
        const std::optional<R> found = co_await getting;
        if (!self || list->asks() != ask)
            co_return;
        if (!found)
            qCWarning(lcControllers).noquote()
                << QStringLiteral("Error loading ") + list->traits().one << key;
        if (came)
            came(found.has_value() && list->turn() == turn);
        self->setOpenState(found || held ? 1 : 2);
    };
    startDetached(opening(QPointer<WorkflowController>(&owner), &list, key, refresh, held, std::move(came)),
        list.traits().many + QStringLiteral(": opening one"));
}

// Saves the list's current record; what it was saved as goes to `placed`
// while the owner lives, and the shop's figures, which count it, are asked
// for again.
template<class Owner, class R>
void save(Owner &owner, ListController<R> &list, const QString &what,
    std::function<void(Owner &, const R &)> placed)
{
    auto saving = [](QPointer<Owner> self, ListController<R> *list,
                      std::function<void(Owner &, const R &)> placed) -> QCoro::Task<> {
        auto posting = list->save();
        const std::optional<R> saved = co_await posting;
        if (!self || !saved)
            co_return;
        self->refreshFigures(int(saved->shopId));
        placed(*self, *saved);
    };
    startDetached(saving(QPointer<Owner>(&owner), &list, std::move(placed)), what);
}

// Opens the form of `route` and waits for it to close: the record it handed
// back (Owner::formClosed), else none.
template<class Owner, class R>
QCoro::Task<std::optional<R>> openFormAndWait(QPointer<Owner> owner, QString route)
{
    Navigation::to(route);
    if (!owner)
        co_return std::nullopt;
    auto closing = nextSignal(owner.data(), &Owner::formClosed);
    const std::tuple<bool, R> closed = co_await closing;
    if (!std::get<0>(closed))
        co_return std::nullopt;
    const R record = std::get<1>(closed);
    co_return record;
}

// The record's photos (Photo values), as the photo manager reads them.
template<class R> QVariantList photosOf(const R &record)
{
    QVariantList out;
    for (const Photo &photo : record.photos.value_or(QList<Photo> {}))
        out.append(QVariant::fromValue(photo));
    return out;
}

// The photo manager's list (Photo values) becomes the record's photos.
template<class R> void setPhotos(R &record, const QVariantList &photos)
{
    QList<Photo> list;
    for (const QVariant &v : photos)
        if (v.canConvert<Photo>())
            list.append(v.value<Photo>());
    record.photos = list;
}

// A moment as the cards show it; "-" for none.
inline QString dateText(const QDateTime &at)
{
    return at.isValid() ? formatDateToShortLocale(at, currentLanguageCode()) : QStringLiteral("-");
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

} // namespace workflow
