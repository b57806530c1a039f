#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// One staff role as the server defines it: `name` is its key ("shop_admin"),
// `displayName` its label.
struct Role
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    QString name;
    QString displayName;
    QString description;
    qint64 status = 1;

    static Role fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Role &) const = default;
};
