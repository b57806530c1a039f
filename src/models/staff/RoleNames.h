#pragma once

#include "models/staff/Role.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>

// The roles of `names` among `known`, in the names' order, once every one
// of them is known: the service sends some staff records with their role
// names only ("stock_keeper"), and a person reads the roles' display names
// ("Stock keeper").
inline std::optional<QList<Role>> rolesNamed(const QList<Role> &known, const QStringList &names)
{
    QList<Role> found;
    for (const QString &name : names) {
        const auto role
            = std::find_if(known.cbegin(), known.cend(), [&](const Role &r) { return r.name == name; });
        if (role == known.cend())
            return std::nullopt;
        found.append(*role);
    }
    return found;
}
