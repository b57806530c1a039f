/*
 * Sorts addresses into public and not public, by exclusion for IPv4 and by admission for IPv6. An
 * IPv4 address is public unless the table of blocked ranges holds it, while an IPv6 address must
 * lie in 2000::/3 and pass the earlier refusals. IPv6 forms that carry an IPv4 address are
 * unwrapped first and judged by the IPv4 table.
 */
#include "platform/media/PublicAddress.h"

#include <array>

namespace {
bool inV4(quint32 address, quint32 network, int prefix)
{
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return (address & mask) == (network & mask);
}

bool publicV4(quint32 a)
{
    struct Range
    {
        quint32 network;
        int prefix;
    };
    static constexpr std::array<Range, 15> blocked { {
        { 0x00000000, 8 }, // "this" network
        { 0x0A000000, 8 }, // private
        { 0x64400000, 10 }, // shared, carrier-grade
        { 0x7F000000, 8 }, // loopback
        { 0xA9FE0000, 16 }, // link-local
        { 0xAC100000, 12 }, // private
        { 0xC0000000, 24 }, // protocol assignments
        { 0xC0000200, 24 }, // documentation
        { 0xC0A80000, 16 }, // private
        { 0xC6120000, 15 }, // benchmarking
        { 0xC6336400, 24 }, // documentation
        { 0xCB007100, 24 }, // documentation
        { 0xE0000000, 4 }, // multicast
        { 0xF0000000, 4 }, // reserved and broadcast
        { 0xC0586300, 24 }, // relay anycast
    } };
    for (const Range &r : blocked)
        if (inV4(a, r.network, r.prefix))
            return false;
    return true;
}
} // namespace

bool isPublicAddress(const QHostAddress &address)
{
    if (address.isNull())
        return false;
    bool mapped = false;
    // The flag comes back true for plain IPv4 as well as for mapped addresses, so both end here.
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        return publicV4(v4);
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    if (address.isLoopback() || address.isLinkLocal() || address.isSiteLocal()
        || address.isUniqueLocalUnicast() || address.isMulticast()
        || address == QHostAddress(QHostAddress::AnyIPv6))
        return false;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    // NAT64 (64:ff9b::/96) carries an IPv4 address: judge that one.
    static constexpr std::array<quint8, 12> nat64 { 0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0 };
    bool isNat64 = true;
    for (int i = 0; i < 12; ++i)
        isNat64 = isNat64 && bytes[i] == nat64[size_t(i)];
    if (isNat64)
        return publicV4(
            quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15]);
    // Documentation (2001:db8::/32).
    if (bytes[0] == 0x20 && bytes[1] == 0x01 && bytes[2] == 0x0d && bytes[3] == 0xb8)
        return false;
    // Only the global unicast block (2000::/3) is public.
    return (bytes[0] & 0xE0) == 0x20;
}
