/*
 * Exposes DisplayStyle to QML as a value type named displayStyle.
 */
#pragma once

#include "controllers/SellController.h"
#include "core/QmlValueType.h"

#include <QQmlEngine>

FOREIGN_QML_VALUE(DisplayStyle, displayStyle, "Styles come from the listing controller.")
