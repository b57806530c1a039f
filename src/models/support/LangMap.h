#pragma once

// The two-language maps of the records (label, info, name, about): {"en": X, "fr": X} when a
// record has no map of its own.

#include "core/json/Json.h"

#include <QString>
#include <QStringView>

#include <optional>

// {"en": value, "fr": value}; the value is kept as it is, a number included.
Json twoLanguageMap(const Json &value);

// The map itself, or the two-language map of `fallback` when it is null.
Json langMapOr(const Json &map, const Json &fallback);

// A map kept as JSON text (the stored form): the object it holds, or null when the text is none,
// empty, not JSON or no object.
Json langMapOfText(const std::optional<QString> &text);

// The stored text of a two-language map: the map, or the two-language map of `fallback`.
QString langMapStoreText(const Json &map, const QString &fallback);
// A stored two-language map (property `key`) read back: the map kept, or the two-language map of
// `fallback` when none is kept. A kept text that is no JSON map fails as a JsonFormatError of
// `key`: the writers never store one, so it is damage, not a missing map.
Json langMapFromStore(QStringView key, const std::optional<QString> &text, const QString &fallback);
