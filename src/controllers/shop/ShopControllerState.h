#pragma once

// What the files of ShopController share and nobody else sees.

#include <QtGlobal>

class ShopController;

// How many saves of each shop a controller has taken back from the server.
// A fetch notes the count when it asks; a reply that comes back after the
// count moved was answered from the shop as it stood before the save.
namespace ShopSaves {
quint64 count(const ShopController *shops, qint64 shopId);
void note(const ShopController *shops, qint64 shopId);
void forget(const ShopController *shops);
} // namespace ShopSaves
