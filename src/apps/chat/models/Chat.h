#pragma once

#include "core/Nullable.h"
#include "models/Guest.h"
#include "models/Order.h"
#include "models/User.h"

#include <QString>
#include <QVariant>

// One conversation, always about one record of the service: its kind
// (`type`) and id (`typeId`), who opened it (a signed-in user or a guest),
// and the record itself. A conversation the server has not created yet has
// id 0.
struct Chat
{
    qint64 id = 0;
    QString type;
    qint64 typeId = 0;
    qint64 creatorId = 0;
    qint64 guestId = 0;
    qint64 status = 0;
    QString description;
    // The record of the kinds held typed here; `chatable` holds any kind.
    Nullable<Order> order;
    Nullable<User> creator;
    Nullable<Guest> guest;
    QVariant chatable;

    // The record becomes the chatable, and the typed record too for a
    // conversation of its kind.
    void setChatable(const QVariant &record);
};
