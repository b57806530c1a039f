/*
 * Pins down how one kind, Campaign, is laid out in bytes and how its nulls are kept. sample()
 * supplies an object and encode() writes it with writeRecord(); the tests then look at the buffer
 * through a RecordView or at raw offsets, and read it back with readRecord(). Two tests go without
 * them: one reads a record built by hand with two slots, the other compares the query properties
 * with the model's entity 49.
 */
#include "database/objectbox/Campaign.h"
#include "database/objectbox/StoreModel.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace objectstore;
using objectbox::Campaign;

namespace {

struct Encoded
{
    std::vector<std::uint8_t> bytes;
    std::int64_t returned = 0;
    RecordView view() const { return RecordView(bytes); }
    // Copies the two bytes out, since the offset need not be aligned for a 16-bit read. The caller
    // must keep at + 2 within the buffer.
    std::uint16_t u16(std::size_t at) const
    {
        std::uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    }
};

Encoded encode(const Campaign &c)
{
    RecordBuilder b;
    Encoded e;
    e.returned = writeRecord(c, b);
    e.bytes.assign(b.data().begin(), b.data().end());
    return e;
}

// A campaign that has not been stored: the id is left unset, and so are path, fileId and info.
Campaign sample()
{
    Campaign c;
    c.uid = QStringLiteral("12");
    c.title = QStringLiteral("Rentrée");
    c.photo = QStringLiteral("p.png");
    c.description = QStringLiteral("d");
    c.status = 1;
    c.ordersCount = 3;
    c.ordersTotal = 15000;
    c.shopId = 4;
    c.label = QStringLiteral(R"({"en":"Back to school","fr":"Rentrée"})");
    return c;
}

} // namespace

TEST(CampaignRecord, NewCampaignWritesZeroIdAndEverySlotOfItsVtable)
{
    const Encoded e = encode(sample());
    // An unset id is returned as 0 and also written as 0, not left out of the record.
    EXPECT_EQ(e.returned, 0);
    const RecordView v = e.view();
    EXPECT_EQ(v.int64(0), 0);
    EXPECT_EQ(v.slotCount(), 18); // 17 properties + 1
    // The first four bytes give the position of the root table. The table begins with a signed
    // distance to its vtable, which is subtracted from the table's own position.
    std::uint32_t root;
    std::memcpy(&root, e.bytes.data(), 4);
    std::int32_t back;
    std::memcpy(&back, e.bytes.data() + root, 4);
    const std::size_t vtable = root - back;
    // Two 16-bit sizes, then two bytes per slot: 4 + 2 * 18 = 40 bytes. The last slot, number 17,
    // starts at byte 38.
    EXPECT_EQ(e.u16(vtable), 4 + 2 * 18);
    EXPECT_EQ(e.u16(vtable + 4 + 2 * 17), 0); // the extra slot stays empty
}

TEST(CampaignRecord, WritesNonNullValuesAlwaysAndNullablesOnlyWhenSet)
{
    Campaign c = sample();
    // Empty and null are set side by side: a cleared string and a zero status are values and get
    // written, an optional without a value is not, and fileId holding 0 counts as set.
    c.title.clear();
    c.status = 0;
    c.shopId = std::nullopt;
    c.info = std::nullopt;
    c.fileId = 0;
    const Encoded e = encode(c);
    const RecordView v = e.view();
    for (int slot : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15 })
        EXPECT_TRUE(v.has(slot)) << slot;
    for (int slot : { 13, 16, 17 })
        EXPECT_FALSE(v.has(slot)) << slot;
    EXPECT_EQ(v.int64(8), 0);
    const Campaign back = readRecord<Campaign>(v);
    EXPECT_EQ(back.title, QString());
    EXPECT_EQ(back.path, QString());
    EXPECT_FALSE(back.shopId);
    EXPECT_EQ(back.fileId, std::optional<std::int64_t>(0));
    EXPECT_FALSE(back.info);
    EXPECT_EQ(back.label, c.label);
    // The id was written as 0 for a new campaign; reading it as empty or as 0 is accepted here.
    EXPECT_FALSE(back.id.has_value() && *back.id != 0);

    c.id = 9;
    const Encoded withId = encode(c);
    EXPECT_EQ(withId.returned, 9);
    EXPECT_EQ(readRecord<Campaign>(withId.view()), c);
}

TEST(CampaignRecord, StringsComeBeforeTheTableInPropertyOrder)
{
    // Built back to front: the first string written lies last in the buffer.
    const Encoded e = encode(sample());
    const RecordView v = e.view();
    // Distance of a string from the start of the buffer. This works because the view points into
    // e.bytes; the slot must hold a string, as the result of utf8() is dereferenced.
    auto position
        = [&](int slot) { return v.utf8(slot)->data() - reinterpret_cast<const char *>(e.bytes.data()); };
    for (int slot = 1; slot < 7; ++slot)
        EXPECT_GT(position(slot), position(slot + 1)) << slot;
    EXPECT_GT(position(7), position(15));
    EXPECT_GT(position(1), static_cast<std::ptrdiff_t>(v.fieldPosition(16)));
}

TEST(CampaignRecord, ARecordOfOnlyIdAndUidReadsAbsentValues)
{
    RecordBuilder b;
    // The string is written before the table is started, because addOffset() needs its finished
    // offset.
    const auto uid = b.writeString(std::string_view("7"));
    b.startTable(2);
    b.addInt64(0, 3);
    b.addOffset(1, uid);
    b.finish(b.endTable());
    const Campaign back = readRecord<Campaign>(RecordView(b.data()));
    EXPECT_EQ(back.id, std::optional<std::int64_t>(3));
    EXPECT_EQ(back.uid, QStringLiteral("7"));
    EXPECT_EQ(back.title, QString());
    EXPECT_EQ(back.status, 0);
    EXPECT_FALSE(back.shopId);
    EXPECT_FALSE(back.info);
}

TEST(CampaignRecord, QueryPropertiesNameTheModelEntries)
{
    using objectbox::Campaign_;
    const ModelEntity *entity = objectbox::getObjectBoxModel().model.entity(49);
    // An ASSERT, because the pointer is dereferenced below.
    ASSERT_TRUE(entity);
    EXPECT_NO_THROW(checkDescription<Campaign>(*entity));
    struct Case
    {
        PropertyRef ref;
        std::uint32_t id;
        const char *name;
    };
    const Case cases[] = { { Campaign_::uid.ref(), 2, "uid" }, { Campaign_::title.ref(), 3, "title" },
        { Campaign_::description.ref(), 5, "description" }, { Campaign_::shopId.ref(), 14, "shopId" } };
    for (const auto &c : cases) {
        EXPECT_EQ(c.ref.entityId, 49u);
        EXPECT_EQ(c.ref.propertyId, c.id);
        const ModelProperty *p = entity->property(c.id);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name, c.name);
        EXPECT_EQ(p->type, c.ref.type);
    }
}
