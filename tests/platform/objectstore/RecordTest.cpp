#include "TestKinds.h"

#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace objectstore;

namespace {

std::vector<std::uint8_t> encode(const Item &item)
{
    RecordBuilder b;
    writeRecord(item, b);
    auto d = b.data();
    return { d.begin(), d.end() };
}

Item full()
{
    Item i = testkinds::item("k-1", "Crème brûlée", 7);
    i.id = 42;
    i.group = 0;
    i.price = 12.5;
    i.weight = 0.0;
    i.flag = true;
    i.when = QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC);
    i.refs = { 3, -4, 5 };
    i.tags = { QStringLiteral("b"), QString(), QStringLiteral("été") };
    i.created = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::LocalTime);
    return i;
}

} // namespace

TEST(Record, RoundTripsEveryTypeAndKeepsLocalTime)
{
    const Item in = full();
    const auto bytes = encode(in);
    const Item out = readRecord<Item>(RecordView(bytes));
    EXPECT_EQ(out.key, in.key);
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.group, std::optional<std::int64_t>(0)); // 0 is a value, not null
    EXPECT_EQ(out.weight, std::optional<double>(0.0));
    EXPECT_EQ(out.refs, in.refs);
    EXPECT_EQ(out.tags, in.tags);
    ASSERT_TRUE(out.when);
    EXPECT_EQ(out.when->toMSecsSinceEpoch(), -1);
    EXPECT_EQ(out.when->timeSpec(), Qt::LocalTime); // written as UTC, read back local
    EXPECT_EQ(out.created.toMSecsSinceEpoch(), in.created.toMSecsSinceEpoch());
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(out.id, std::optional<std::int64_t>(42));
}

// A few fields read alone give what a whole read gives of them, whatever
// their type and whether or not the record holds them.
TEST(Record, AFewFieldsAreReadAlone)
{
    const Item in = full();
    const auto bytes = encode(in);
    const FieldsOf<Item, &Item::name, &Item::when, &Item::weight, &Item::refs> fields { RecordView(bytes) };
    EXPECT_EQ(fields.get<&Item::name>(), in.name);
    EXPECT_EQ(fields.get<&Item::when>()->toMSecsSinceEpoch(), -1);
    EXPECT_EQ(fields.get<&Item::weight>(), std::optional<double>(0.0));
    EXPECT_EQ(fields.get<&Item::refs>(), in.refs);

    Item bare;
    bare.name = QStringLiteral("bare");
    const auto bareBytes = encode(bare);
    const FieldsOf<Item, &Item::when, &Item::group> absent { RecordView(bareBytes) };
    EXPECT_FALSE(absent.get<&Item::when>());
    EXPECT_FALSE(absent.get<&Item::group>());

    const FieldsOf<Item, &Item::name> fromWhole = in;
    EXPECT_EQ(fromWhole.get<&Item::name>(), in.name);
}

TEST(Record, VtableHoldsEverySlotAndDefaultsAreWritten)
{
    Item empty; // id none, every nullable none, every non-null at its zero value
    RecordBuilder b;
    EXPECT_EQ(writeRecord(empty, b), 0);
    const auto d = b.data();
    const std::vector<std::uint8_t> bytes(d.begin(), d.end());
    const RecordView v(bytes);
    EXPECT_EQ(v.slotCount(), 13); // last property id + 1, the last one always empty
    EXPECT_FALSE(v.has(12));
    for (int slot : { 0, 2, 3, 5, 7, 9, 10, 11 })
        EXPECT_TRUE(v.has(slot)) << "slot " << slot;
    for (int slot : { 1, 4, 6, 8 })
        EXPECT_FALSE(v.has(slot)) << "slot " << slot;
    EXPECT_EQ(v.int64(0), 0);
    EXPECT_EQ(v.utf8(2), std::string_view());
    EXPECT_EQ(v.longVector(9), QList<qint64>());

    const Item back = readRecord<Item>(v);
    EXPECT_EQ(back.id, std::optional<std::int64_t>(0)); // a stored 0 stays 0
    EXPECT_FALSE(back.key);
    EXPECT_FALSE(back.when);
    EXPECT_EQ(back.created, QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime));
}

TEST(Record, ShortVtableReadsAbsentValues)
{
    // A record written when the kind had only id and key.
    RecordBuilder b;
    const auto key = b.writeString(std::string_view("old"));
    b.startTable(3);
    b.addInt64(0, 9);
    b.addOffset(1, key);
    b.finish(b.endTable());
    const Item back = readRecord<Item>(RecordView(b.data()));
    EXPECT_EQ(back.id, std::optional<std::int64_t>(9));
    EXPECT_EQ(back.key, QStringLiteral("old"));
    EXPECT_EQ(back.name, QString());
    EXPECT_EQ(back.count, 0);
    EXPECT_FALSE(back.group);
    EXPECT_TRUE(back.tags.isEmpty());
}

TEST(Record, DamagedRecordsFailWithRangeErrors)
{
    const auto good = encode(full());
    // Every truncation either reads or throws a store error; none crashes.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            readRecord<Item>(RecordView(cut));
        } catch (const StoreError &) {
        }
    }
    // Cutting off the strings after the table must be noticed.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 4);
    EXPECT_THROW(readRecord<Item>(RecordView(cut)), RecordRangeError);
    // A root offset past the end.
    std::vector<std::uint8_t> root = good;
    const std::uint32_t far = 0xFFFFFF00u;
    std::memcpy(root.data(), &far, 4);
    EXPECT_THROW(RecordView { root }, RecordRangeError);
    // Random damage, seeded for repeatability.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bad = good;
        for (int k = 0; k < 3; ++k)
            bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
        try {
            readRecord<Item>(RecordView(bad));
        } catch (const StoreError &) {
        }
    }
}

TEST(Record, DatesOutsideTheRangeFail)
{
    RecordBuilder b;
    b.startTable(13);
    b.addInt64(0, 1);
    b.addInt64(8, maxDateMillis + 1);
    b.finish(b.endTable());
    EXPECT_THROW(readRecord<Item>(RecordView(b.data())), RecordRangeError);
    EXPECT_EQ(dateFromMillis(-maxDateMillis).toMSecsSinceEpoch(), -maxDateMillis);
}

TEST(Record, MillisecondsRoundTowardNegativeInfinity)
{
    const std::pair<std::int64_t, std::int64_t> cases[] = { { -1, -1 }, { -1500, -2 }, { 900, 0 },
        { 1000, 1 }, { -1000, -1 }, { -1001, -2 }, { 0, 0 }, { 1999, 1 } };
    for (auto [micros, millis] : cases)
        EXPECT_EQ(floorMillis(micros), millis) << micros;
}

TEST(Record, TextsAreCheckedAsUtf8)
{
    struct Case
    {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        { "plain", true }, { "caf\xC3\xA9", true }, // last byte ≥ 0x80 still decoded
        { "\xF0\x9F\x98\x80", true }, // four bytes
        { "caf\xC3", false }, // cut sequence
        { "\xC0\xAF", false }, // overlong
        { "\xED\xA0\x80", false }, // surrogate
        { "\xF4\x90\x80\x80", false }, // past U+10FFFF
        { "\x80", false },
        // Long ASCII runs before the first other byte, which may fall at,
        // within or past a word of eight bytes.
        { "12345678", true }, { "1234567890abcdefg", true }, { "12345678\xC3\xA9", true },
        { "1234567\xC3\xA9 rue", true }, { "1234567890abcdef\xC3\xA9", true }, { "12345678\xC3", false },
        { "1234567890a\xC0\xAF", false }, { "1234567890abcdef\xED\xA0\x80", false },
        { "12345678\xC3\xA9 caf\xC3", false }, // bad after a good one
    };
    for (const auto &c : cases) {
        RecordBuilder b;
        const auto s = b.writeString(std::string_view(c.bytes));
        b.startTable(13);
        b.addInt64(0, 1);
        b.addOffset(2, s);
        b.finish(b.endTable());
        const RecordView v(b.data());
        if (c.valid)
            EXPECT_EQ(v.text(2), QString::fromUtf8(c.bytes.data(), qsizetype(c.bytes.size())));
        else
            EXPECT_THROW(v.text(2), RecordDecodeError) << c.bytes;
    }
    EXPECT_EQ(decodeText("caf\xC3\xA9"), QStringLiteral("café"));
}

TEST(Record, FoldCaseCoversAsciiAndFrenchLetters)
{
    const std::pair<const char *, const char *> cases[] = {
        { "ABC xyz", "abc xyz" },
        { "ÉCOLE À ÇA", "école à ça" },
        { "ŒUVRE Ÿ", "œuvre ÿ" },
        { "×÷", "×÷" }, // not letters
        { "ÀÂÄÈÉÊËÎÏÔÖÙÛÜ", "àâäèéêëîïôöùûü" },
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(foldCase(in), std::string(out)) << in;
}

TEST(Record, TextsAreStoredAsQtEncodesThem)
{
    const QString cases[] = {
        QString(),
        QStringLiteral("ORD-0000042"),
        QStringLiteral("Réunification, paiement à la livraison"),
        QStringLiteral("€ 1 500, 東京"), // three-byte characters
        QString::fromUtf8("\xF0\x9F\x98\x80 smile"), // a surrogate pair
        QString(QChar(0xD800)) + QStringLiteral("lone"), // a lone surrogate
        QString(QChar(0x7F)) + QChar(0x80) + QChar(0x7FF) + QChar(0x800) + QChar(0xFFFF),
    };
    RecordBuilder b; // one builder for all: its buffer is reused from text to text
    for (const QString &text : cases) {
        b.clear();
        const auto s = b.writeString(text);
        b.startTable(13);
        b.addInt64(0, 1);
        b.addOffset(2, s);
        b.finish(b.endTable());
        const RecordView v(b.data());
        const QByteArray utf8 = text.toUtf8();
        EXPECT_EQ(v.utf8(2), std::string_view(utf8.constData(), std::size_t(utf8.size())))
            << text.toStdString();
    }
}
