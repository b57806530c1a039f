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

// The same for records whose server id may be absent: none and 0 both get a key of their own, and
// such a key reads back as none.
QString storeKeyOf(const std::optional<qint64> &id);
std::optional<qint64> optionalIdOfStoreKey(const QString &uid);
