#pragma once

// Store keys for records that have none of their own yet.
//
// Orders and deliveries without a reference, free order lines, purchase lines
// named only by text, and suppliers, branches or expense categories without a
// server id would all share one key value ("" or the text of an absent id).
// Under a unique key that means the second put silently removes the first;
// under a lookup key the second record overwrites the first. Such records get
// a local key instead: unique, kept by the record once given, and never
// readable as a server id or a server reference.

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// A new key that no other record holds: "local:" and a random UUID.
QString newLocalKey();
// True for a key made by newLocalKey.
bool isLocalKey(const QString &key);
// `key` when it is a real key (not empty), else a new local key.
QString keyOrLocal(const QString &key);
// The server id that a stored text key names, or none for a local, empty or
// non-numeric key.
std::optional<std::int64_t> serverIdOfKey(const QString &key);

} // namespace objectbox
