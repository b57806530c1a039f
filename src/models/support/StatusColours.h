#pragma once

#include <QString>

// The colours of workflow statuses, as "#AARRGGBB" texts (the primary shades of the Material
// palette), and the neutral colour of a status outside a record's table: white in the dark theme,
// else black.
namespace statusColour {
inline QString red() { return QStringLiteral("#FFF44336"); }
inline QString orange() { return QStringLiteral("#FFFF9800"); }
inline QString purple() { return QStringLiteral("#FF9C27B0"); }
inline QString blue() { return QStringLiteral("#FF2196F3"); }
inline QString lime() { return QStringLiteral("#FFCDDC39"); }
inline QString lightGreen() { return QStringLiteral("#FF8BC34A"); }
inline QString green() { return QStringLiteral("#FF4CAF50"); }
QString neutral();
} // namespace statusColour
