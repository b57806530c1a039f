#pragma once

#include <QHostAddress>

// True for an address on the public internet; false for loopback, private,
// shared (carrier-grade), link-local, unspecified, multicast, broadcast and
// the documentation and reserved ranges, in IPv4 and IPv6 (an IPv4 address
// mapped into IPv6 counts as its IPv4 self).
bool isPublicAddress(const QHostAddress &address);
