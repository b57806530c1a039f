#pragma once

// Reading rules shared by the sales records that the general readers do not cover.

#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"

#include <QString>
#include <QStringView>

// The path of `key` below the object `in`, as the readers' errors name it.
inline QString keyPathOf(const JsonIn &in, QStringView key)
{
    const QString outer = in.path();
    return outer.isEmpty() ? key.toString() : outer + u'.' + key.toString();
}
