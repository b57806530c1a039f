#pragma once

// Stored records: one FlatBuffers table per object (see FORMAT.md).
//
// RecordBuilder writes a record; RecordView reads one in place. A view points
// into bytes it does not own: inside the store those bytes are a page of the
// read transaction and die with it, so whatever a reader keeps (texts, lists)
// is copied out. Every read position is checked against the record's length;
// a damaged record throws RecordRangeError, bad UTF-8 RecordDecodeError.
// Neither class is shared between threads: each thread builds with its own
// builder.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace objectstore {

class RecordBuilder
{
public:
    using Offset = std::uint32_t;

    RecordBuilder();
    ~RecordBuilder();
    RecordBuilder(const RecordBuilder &) = delete;
    RecordBuilder &operator=(const RecordBuilder &) = delete;

    // Starts a new record; the memory of the previous one is reused.
    void clear();

    // Strings and vectors go first: no other object may be created while a
    // table is open.
    Offset writeString(const QString &text);
    Offset writeString(std::string_view utf8);
    Offset writeListInt64(std::span<const qint64> values);
    Offset writeList(std::span<const Offset> strings);

    // Opens a table of `slots` field slots. The vtable always holds all of
    // them, even when the last ones stay empty.
    void startTable(int slots);
    // Each field is written, its default value included.
    void addInt64(int slot, std::int64_t value);
    void addFloat64(int slot, double value);
    void addBool(int slot, bool value);
    void addOffset(int slot, Offset offset);
    Offset endTable();
    void finish(Offset table);

    // The finished record; valid until the next clear() or write.
    std::span<const std::uint8_t> data() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class RecordView
{
public:
    // Checks the root offset and the vtable; throws RecordRangeError.
    explicit RecordView(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    // Number of slots the record's vtable holds.
    int slotCount() const { return m_slots; }
    // True when the field is in the record (a slot beyond the vtable is absent).
    bool has(int slot) const { return entry(slot) != 0; }
    // Byte position of a present field inside the record, or 0.
    std::size_t fieldPosition(int slot) const
    {
        const std::uint16_t e = entry(slot);
        return e ? m_table + e : 0;
    }

    // Inline: queries read integers of every record they scan.
    std::optional<std::int64_t> int64(int slot) const
    {
        const std::size_t position = fieldPosition(slot);
        if (position == 0)
            return std::nullopt;
        if (position + 8 > m_bytes.size())
            fieldOutOfRange();
        std::int64_t value;
        std::memcpy(&value, m_bytes.data() + position, 8);
        return value;
    }
    std::optional<double> float64(int slot) const;
    std::optional<bool> boolean(int slot) const;
    // The raw bytes of a string field, not decoded.
    std::optional<std::string_view> utf8(int slot) const;
    std::optional<QString> text(int slot) const;
    // Milliseconds since the epoch read back as a local date-time.
    std::optional<QDateTime> date(int slot) const;
    // Absent lists read as new empty lists.
    QList<qint64> longVector(int slot) const;
    QStringList stringVector(int slot) const;

private:
    std::uint16_t entry(int slot) const
    {
        if (slot < 0 || slot >= m_slots)
            return 0;
        std::uint16_t e;
        std::memcpy(&e, m_bytes.data() + m_vtable + 4 + 2 * static_cast<std::size_t>(slot), 2);
        return e;
    }
    [[noreturn]] static void fieldOutOfRange();
    std::string_view stringAt(std::size_t offsetPosition) const;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_table = 0;
    std::size_t m_vtable = 0;
    int m_slots = 0;
};

// The range of dates a record may hold, in milliseconds either side of the epoch.
inline constexpr std::int64_t maxDateMillis = 8'640'000'000'000'000;

// Microseconds to milliseconds, rounded toward negative infinity.
constexpr std::int64_t floorMillis(std::int64_t micros)
{
    return micros / 1000 - ((micros % 1000 < 0) ? 1 : 0);
}
std::int64_t dateToMillis(const QDateTime &date);
// Throws RecordRangeError outside ±maxDateMillis.
QDateTime dateFromMillis(std::int64_t millis);

// Decodes stored text: bytes below 0x80 map one to one, anything else must be
// valid UTF-8 (RecordDecodeError otherwise).
QString decodeText(std::string_view utf8);
bool isValidUtf8(std::string_view bytes);

} // namespace objectstore
