/*
 * Holds the settings as a plain value, with its field open as a gadget property and compared by
 * value.
 */
#pragma once

#include "core/json/Json.h"

#include <QObject>

class JsonIn;

// The user's local settings.
struct Setting
{
    Q_GADGET
    Q_PROPERTY(bool showPassword MEMBER showPassword)

public:
    bool showPassword = false;

    static Setting fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Setting &) const = default;
};
