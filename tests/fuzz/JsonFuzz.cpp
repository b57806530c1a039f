// The JSON readers: the owned tree and the read-only view over one text,
// every value walked, copied, compared and written again.
#include "FuzzTarget.h"

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"

#include <cstdlib>

const char *const quorvelFuzzSeeds[] = {
    R"({"id":1,"title":"Boutique","price":"1500.0","rate":2.0,"tags":[1,"a",null,true,{"x":[]}]})",
    R"([[[[[[1]]]]]])",
    R"("a\u00e9\ud83d\ude00\n")",
    "123",
    "-1.5e-300",
    nullptr,
};

namespace {

void walk(const JsonIn &in)
{
    in.forEach([](const JsonIn &child) { walk(child); });
    (void)in.kind();
    (void)in.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bool treeRead = false;
    QByteArray written;
    try {
        const Json tree = Json::parse(bytes);
        treeRead = true;
        const Json copy = tree;
        if (!(copy == tree))
            std::abort();
        written = tree.dump();
        (void)tree.toVariant();
    } catch (const JsonError &) {
    }
    try {
        const JsonDoc doc = JsonDoc::parse(bytes);
        walk(doc.root());
        const Json again = doc.root().toJson();
        (void)again.dump();
    } catch (const JsonError &) {
    }
    // What the program writes from a tree, both readers read again.
    if (treeRead) {
        try {
            (void)Json::parse(written);
            (void)JsonDoc::parse(written);
        } catch (const JsonError &) {
            std::abort();
        }
    }
    return 0;
}
