#pragma once

// A merge into one of the hub's lists (DataController::add<T>): the kind's
// match rule (hub::Kind<T>::same) decides which entry is the same record;
// only the first matching entry is replaced. The shared kinds' merges are
// compiled once (controllers/data/Merges.cpp); a kind a feature keeps
// merges through this header, and its entry keeps its list with keep<T>().

#include "controllers/DataController.h"
#include "platform/Log.h"

#include <QtDebug>

#include <memory>
#include <typeindex>

template<class T> void DataController::add(const T &record, bool start)
{
    using K = hub::Kind<T>;
    HubList<T> &entries = list<T>();
    const qsizetype row = entries.indexWhere([&record](const T &entry) { return K::same(entry, record); });
    if (row >= 0)
        entries.replaceAt(row, record);
    else if (start)
        entries.insertAt(0, record);
    else
        entries.append(record);
    if constexpr (requires { K::logged(record); }) {
        if (row >= 0) {
            qCDebug(lcControllers).noquote()
                << QStringLiteral("updated %1 ").arg(QLatin1String(K::one)) + K::logged(record);
        } else {
            qCDebug(lcControllers).noquote()
                << (start ? QStringLiteral("inserted %1 ") : QStringLiteral("added %1 "))
                        .arg(QLatin1String(K::one))
                    + K::logged(record);
            qCDebug(lcControllers).noquote()
                << QLatin1String(K::many) + u' ' + QString::number(entries.size());
        }
    }
    if constexpr (K::tell == hub::Tell::Hub || K::tell == hub::Tell::HubAndList)
        notifyListeners();
    if constexpr (K::tell == hub::Tell::List || K::tell == hub::Tell::HubAndList)
        entries.refresh();
}

namespace hub {

// Keeps the list of a kind a feature stores in `hub`, under the name its
// views ask for (DataController::keptList): the entry's
// `e.hubLists = [](DataController &hub) { hub::keep<GiftCard>(hub, u"giftCards"_s); }`.
template<class T> void keep(DataController &hub, const QString &many)
{
    hub.keepList(std::type_index(typeid(T)), many, std::make_unique<HubList<T>>(&Kind<T>::display));
}

} // namespace hub
