/*
 * Declares the value type for a transport provider, which converts from and to JSON, compares by
 * value and shows its plain fields to Qt's meta-object system.
 */
#pragma once

#include "core/json/Json.h"
#include "models/catalogue/Option.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;

// A transport provider with its transport options; kept in the settings container.
struct Transporter
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 1;
    QString code;
    QString title;
    QString description;
    QString image;
    qint64 status = 1;
    // Has no Q_PROPERTY, so code that reads the gadget by property name does not see the options.
    QList<Option> options;

    static Transporter fromJson(const JsonIn &in);
    Json toJson() const;

    // Compares the options too, element by element and in order.
    bool operator==(const Transporter &) const = default;
};
