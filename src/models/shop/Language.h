/*
 * Declares a small value record of texts, read from JSON and written back.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// A language offered by the service.
struct Language
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString iso MEMBER iso)

public:
    QString code;
    // The language's name.
    QString title;
    QString iso;

    static Language fromJson(const JsonIn &in);
    Json toJson() const;

    // Two languages are equal only when code, title and iso all match.
    bool operator==(const Language &) const = default;
};
