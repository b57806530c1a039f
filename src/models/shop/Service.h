/*
 * Holds a service as a plain value whose fields are open to the meta-object system as gadget
 * properties; two services are equal when all four fields are.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// A service that a user offers.
struct Service
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    QString name;
    QString description;
    qint64 status = 0;

    static Service fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Service &) const = default;
};
