// The route table and the link parser: any text as a location, a pushed
// route or a link the user taps.
#include "FuzzTarget.h"

#include "utils/Links.h"
#include "utils/RouteTable.h"

#include <QString>

const char *const quorvelFuzzSeeds[] = {
    "/businesses/12/orders/7?status=1#top",
    "/products/a%2Fb/c",
    "/chats/3/order/9",
    "https://quorvel.com/shops/1?x=1",
    "javascript:alert(1)",
    "//evil.example/x",
    "mailto:a@b.c",
    nullptr,
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const RouteMatch m = RouteTable::match(text);
    (void)m.pageUrl();
    (void)RouteTable::resolve(text, [](const QString &) { return true; });
    for (const bool open : { false, true })
        (void)decideLink(text, QStringLiteral("quorvel.com"), open);
    return 0;
}
