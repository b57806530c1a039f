#pragma once

// The keys ("uid") of stored records: the server id as decimal text. A record not yet on the
// server gets a key of its own that no reader takes for a server id, so that two such records
// saved one after the other are both kept.

#include <QString>

#include <optional>

QString storeKeyOf(qint64 id);

// The server id of a stored key: 0 for the key of a record not yet on the server; a key that is
// no whole number fails as a JsonFormatError of "uid".
qint64 idOfStoreKey(const QString &uid);

// The key of a record that may carry a key of its own (`ownKey`, given while it is not on the
// server): the server id when it has one, else its own key, else a new local key.
QString storeKeyOf(qint64 id, const QString &ownKey);

// The server id of the key of such a record: 0 for its own key or any key that is no whole number.
qint64 idOfOwnKey(const QString &uid);

// Records whose server id may be absent: none and 0 both get a key of their own, and
// such a key reads back as none.
QString storeKeyOf(const std::optional<qint64> &id);
std::optional<qint64> optionalIdOfStoreKey(const QString &uid);
