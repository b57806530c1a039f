#pragma once

#include "core/QmlValueType.h"
#include "features/profiles/models/Withdraw.h"

#include <QQmlEngine>

// The profiles' own record as a QML value type, registered by their module as
// the shared records are by Quorvel.Records: `required property withdraw
// record`.
FOREIGN_QML_VALUE(Withdraw, withdraw, "Records come from the controllers.")
