/*
 * Declares a plain value record that views reach through its properties and that fromJson and
 * toJson carry to and from JSON.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// One transport option of a transporter, with its price.
struct Option
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 transporterId MEMBER transporterId)

public:
    qint64 id = 0;
    QString code;
    QString title;
    QString description;
    QString image;
    double price = 0;
    // Starts at 0 for an option made in memory; fromJson sets it to 1.
    qint64 status = 0;
    qint64 transporterId = 0;

    static Option fromJson(const JsonIn &in);
    Json toJson() const;

    // Price and status count too, so an option written to JSON and read back can differ from its
    // source.
    bool operator==(const Option &) const = default;
};
