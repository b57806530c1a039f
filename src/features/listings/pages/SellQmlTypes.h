/*
 * Makes the value type DisplayStyle known to QML as displayStyle.
 */
#pragma once

#include "core/QmlValueType.h"
#include "features/listings/controllers/SellController.h"

#include <QQmlEngine>

FOREIGN_QML_VALUE(DisplayStyle, displayStyle, "Styles come from the listing controller.")
