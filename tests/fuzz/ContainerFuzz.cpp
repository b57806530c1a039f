// The container loader: a file's bytes read as one JSON object, each value
// compacted and the object written and read back the same.
#include "FuzzTarget.h"

#include "platform/kvstore/KvJson.h"

#include <cstdlib>

const char *const quorvelFuzzSeeds[] = {
    R"({"token":{"id":3,"access_token":"abc"},"price":1500.0,"count":1500,"clé \"é\"":"café"})",
    R"({"a":1,"a":2})",
    R"({ "x" : [ 1 , { "y" : null } ] })",
    nullptr,
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)KvJson::compact(bytes);
    QList<QPair<QString, QByteArray>> members;
    if (!KvJson::parseObject(bytes, members))
        return 0;
    // The file a save would write from these members loads to the same.
    QByteArray file = "{";
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i)
            file += ',';
        file += KvJson::quote(members[i].first) + ':' + members[i].second;
        if (KvJson::compact(members[i].second) != members[i].second)
            std::abort();
    }
    file += '}';
    QList<QPair<QString, QByteArray>> again;
    if (!KvJson::parseObject(file, again) || again != members)
        std::abort();
    return 0;
}
