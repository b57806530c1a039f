/*
 * Declares a plain value record that is filled from JSON, written back and compared by content.
 */
#pragma once

#include "core/json/Json.h"
#include "models/delivery/Quarter.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// An administrative division with its quarters.
struct Division
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)

public:
    std::optional<qint64> id;
    QString code;
    QString name;
    // Set once read.
    std::optional<QString> thumbnail;
    // Held by value, so Quarter must be a complete type here.
    QList<Quarter> quarters;

    static Division fromJson(const JsonIn &in);
    Json toJson() const;

    // Covers the quarters too, in order; a member added later is compared automatically.
    bool operator==(const Division &) const = default;
};
