// The store's record decoder over damaged bytes: every slot read in every
// way a reader may read it. A damaged record is a StoreError, never a read
// outside the bytes.
#include "FuzzTarget.h"

#include "platform/objectstore/Record.h"
#include "platform/objectstore/StoreError.h"

#include <QDateTime>
#include <QString>

#include <vector>

// A record as the store writes one: a few fields of each kind.
std::vector<std::vector<std::uint8_t>> quorvelFuzzBinarySeeds()
{
    objectstore::RecordBuilder b;
    const auto title = b.writeString(QStringLiteral("Boutique é"));
    const qint64 ids[] = { 1, 2, 3 };
    const auto list = b.writeListInt64(ids);
    const auto a = b.writeString(std::string_view("a"));
    const objectstore::RecordBuilder::Offset texts[] = { a, a };
    const auto names = b.writeList(texts);
    b.startTable(8);
    b.addInt64(0, 42);
    b.addOffset(1, title);
    b.addFloat64(2, 1500.0);
    b.addBool(3, true);
    b.addOffset(4, list);
    b.addOffset(5, names);
    b.addInt64(6, 1700000000000);
    b.finish(b.endTable());
    const auto d = b.data();
    return { std::vector<std::uint8_t>(d.begin(), d.end()) };
}

const char *const quorvelFuzzSeeds[] = { nullptr };

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A copy of exactly the bytes given: reads past them are caught by the
    // sanitizers.
    const std::vector<std::uint8_t> owned(data, data + size);
    try {
        const objectstore::RecordView view({ owned.data(), owned.size() });
        for (int slot = -1; slot <= view.slotCount() + 1; ++slot) {
            const auto guarded = [&](auto read) {
                try {
                    read();
                } catch (const objectstore::StoreError &) {
                }
            };
            guarded([&] { (void)view.int64(slot); });
            guarded([&] { (void)view.float64(slot); });
            guarded([&] { (void)view.boolean(slot); });
            guarded([&] { (void)view.utf8(slot); });
            guarded([&] { (void)view.text(slot); });
            guarded([&] { (void)view.date(slot); });
            guarded([&] { (void)view.longVector(slot); });
            guarded([&] { (void)view.stringVector(slot); });
        }
    } catch (const objectstore::StoreError &) {
    }
    return 0;
}
