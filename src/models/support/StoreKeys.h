#pragma once

// The keys ("uid") of stored records: the server id as decimal text. A record not yet on the
// server gets a key of its own that no reader takes for a server id, so that two such records
// saved one after the other are both kept.

#include <QString>

QString storeKeyOf(qint64 id);

// The server id of a stored key: 0 for the key of a record not yet on the server; a key that is
// no whole number fails as a JsonFormatError of "uid".
qint64 idOfStoreKey(const QString &uid);
