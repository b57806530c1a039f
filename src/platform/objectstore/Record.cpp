/*
 * Writes an object's properties as a FlatBuffers table and reads them back straight from the
 * bytes. A builder first stores strings and vectors and collects their offsets, then goes through
 * startTable, the add calls, endTable and finish, after which data() gives the record; clear()
 * begins the next one. A view checks the root offset, table and vtable once in its constructor.
 * Its getters then turn a slot into a byte position, where 0 means absent, and check each further
 * offset and length before following it. Text read as QString passes through decodeText, and dates
 * travel as milliseconds since the epoch.
 */
#include "platform/objectstore/Record.h"

#include "platform/objectstore/StoreError.h"

#include <flatbuffers/flatbuffers.h>

#include <bit>
#include <cstring>
#include <string>

// Records are read with plain loads: the format is little-endian and so are
// the machines we build for.
static_assert(std::endian::native == std::endian::little, "the record format is little-endian");

namespace objectstore {

namespace {

// FlatBufferBuilder trims a vtable to its highest present field. Our records
// keep every slot the table was opened with, so that a record always shows
// how many properties its writer knew of.
class TableBuilder : public flatbuffers::FlatBufferBuilder
{
public:
    TableBuilder()
        : flatbuffers::FlatBufferBuilder(512)
    {
        // With defaults forced, AddElement stores a value even when it equals the default passed
        // with it, so a written 0 or false stays distinct from an absent field.
        ForceDefaults(true);
    }

    // Raises the highest used field offset to that of the last slot. EndTable sizes the vtable
    // from this number and then resets it, so the call must come while the table is still open.
    // With 3 slots the last offset is 4 + 2 * 2 = 8, the vtable takes 10 bytes, and RecordView
    // gets (10 - 4) / 2 = 3 slots back.
    void keepSlots(int slots)
    {
        // Without slots there is no last one, and slots - 1 would wrap to a large unsigned offset.
        if (slots <= 0)
            return;
        const auto last = flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(slots - 1));
        if (max_voffset_ < last)
            max_voffset_ = last;
    }
};

// Goes through memcpy because a position in a record need not be aligned for T. The caller must
// have checked that sizeof(T) bytes are there.
template<typename T> T load(const std::uint8_t *at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

[[noreturn]] void outOfRange(const char *what)
{
    throw RecordRangeError(std::string("damaged record: ") + what + " lies outside the record");
}

} // namespace

struct RecordBuilder::Impl
{
    TableBuilder fb;
    // What StartTable returned; EndTable needs the same number back.
    flatbuffers::uoffset_t tableStart = 0;
    int slots = 0;
    std::vector<flatbuffers::Offset<flatbuffers::String>> scratch;
    std::vector<char> utf8;
};

RecordBuilder::RecordBuilder()
    : m_impl(std::make_unique<Impl>())
{
}
RecordBuilder::~RecordBuilder() = default;

void RecordBuilder::clear()
{
    // Drops the content but keeps the buffer and the forced defaults. Offsets returned before this
    // call must not be used in the next record.
    m_impl->fb.Clear();
}

RecordBuilder::Offset RecordBuilder::writeString(const QString &text)
{
    // Encoded into a buffer kept from record to record. Characters of the
    // Basic Multilingual Plane are encoded here; text with surrogates goes to
    // Qt's encoder, which decides what a lone surrogate becomes.
    std::vector<char> &buffer = m_impl->utf8;
    const auto length = static_cast<std::size_t>(text.size());
    // A null and an empty QString both become a present string of length 0. Returning here also
    // avoids passing on the null pointer of a buffer that has not grown yet.
    if (length == 0)
        return writeString(std::string_view("", 0));
    // A single UTF-16 unit takes at most 3 bytes in the loop below, which therefore writes without
    // checking for room.
    if (buffer.size() < 3 * length)
        buffer.resize(3 * length);
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    char *out = buffer.data();
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = in[i];
        // U+00E9 takes the second branch and gives C3 A9; U+20AC takes the last one and gives E2
        // 82 AC.
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // What was encoded so far is dropped and the whole text converted again, since a
            // surrogate pair spans two units and this loop looks at one at a time.
            const QByteArray utf8 = text.toUtf8();
            return writeString(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return writeString(std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data())));
}

RecordBuilder::Offset RecordBuilder::writeString(std::string_view utf8)
{
    // The bytes are stored unchecked: invalid UTF-8 passed here only shows when text() or
    // stringVector() throws on reading.
    return m_impl->fb.CreateString(utf8.data(), utf8.size()).o;
}

RecordBuilder::Offset RecordBuilder::writeListInt64(std::span<const qint64> values)
{
    static_assert(sizeof(qint64) == sizeof(std::int64_t));
    // The two types have the same width but may still be distinct, such as long long and long,
    // hence the cast.
    return m_impl->fb.CreateVector(reinterpret_cast<const std::int64_t *>(values.data()), values.size()).o;
}

RecordBuilder::Offset RecordBuilder::writeList(std::span<const Offset> strings)
{
    // The strings must have been written since the last clear(): each element is stored as the
    // distance from its own place to its string.
    auto &scratch = m_impl->scratch;
    scratch.clear();
    for (Offset o : strings)
        scratch.emplace_back(o);
    return m_impl->fb.CreateVector(scratch).o;
}

void RecordBuilder::startTable(int slots)
{
    m_impl->slots = slots;
    m_impl->tableStart = m_impl->fb.StartTable();
}

static flatbuffers::voffset_t slotOffset(int slot)
{
    return flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(slot));
}

void RecordBuilder::addInt64(int slot, std::int64_t value)
{
    m_impl->fb.AddElement<std::int64_t>(slotOffset(slot), value, 0);
}

void RecordBuilder::addFloat64(int slot, double value)
{
    m_impl->fb.AddElement<double>(slotOffset(slot), value, 0.0);
}

void RecordBuilder::addBool(int slot, bool value)
{
    m_impl->fb.AddElement<std::uint8_t>(slotOffset(slot), value ? 1 : 0, 0);
}

void RecordBuilder::addOffset(int slot, Offset offset)
{
    // FlatBuffers takes offset 0 for null and adds nothing, even with defaults forced, so such a
    // slot reads back as absent.
    m_impl->fb.AddOffset(slotOffset(slot), flatbuffers::Offset<void>(offset));
}

RecordBuilder::Offset RecordBuilder::endTable()
{
    // Has to precede EndTable, which writes the vtable.
    m_impl->fb.keepSlots(m_impl->slots);
    return m_impl->fb.EndTable(m_impl->tableStart);
}

void RecordBuilder::finish(Offset table)
{
    // Puts the root offset in front, the first thing RecordView reads; data() needs a finished
    // buffer.
    m_impl->fb.Finish(flatbuffers::Offset<void>(table));
}

std::span<const std::uint8_t> RecordBuilder::data() const
{
    return { m_impl->fb.GetBufferPointer(), m_impl->fb.GetSize() };
}

// ---------------------------------------------------------------------------

RecordView::RecordView(std::span<const std::uint8_t> bytes)
    : m_bytes(bytes)
{
    const std::size_t size = bytes.size();
    if (size < 4)
        outOfRange("the root offset");
    // Held in 64 bits so that adding to a damaged 32-bit value cannot wrap around and pass the
    // check.
    const std::uint64_t table = load<std::uint32_t>(bytes.data());
    if (table + 4 > size)
        outOfRange("the root table");
    // The table begins with a signed distance to its vtable, which may lie on either side of it,
    // so the result can be negative.
    const std::int64_t vtable = static_cast<std::int64_t>(table) - load<std::int32_t>(bytes.data() + table);
    if (vtable < 0 || static_cast<std::uint64_t>(vtable) + 4 > size)
        outOfRange("the vtable");
    // The vtable opens with its own size and the table's size, two bytes each; one two-byte entry
    // per slot follows.
    const std::uint16_t vsize = load<std::uint16_t>(bytes.data() + vtable);
    if (vsize < 4 || static_cast<std::uint64_t>(vtable) + vsize > size)
        outOfRange("the vtable");
    const std::uint16_t tableSize = load<std::uint16_t>(bytes.data() + vtable + 2);
    // Only the table's extent is checked here. An entry may still point past it, so each getter
    // checks its own position again.
    if (table + tableSize > size)
        outOfRange("the table");
    m_table = static_cast<std::size_t>(table);
    m_vtable = static_cast<std::size_t>(vtable);
    m_slots = (vsize - 4) / 2;
}

void RecordView::fieldOutOfRange()
{
    // Lets the inline int64() in the header reach outOfRange, which is local to this source file.
    outOfRange("a field");
}

template<typename T>
static std::optional<T> scalarAt(std::span<const std::uint8_t> bytes, std::size_t position)
{
    // Position 0 is free to mean absent because the root offset occupies the first bytes of a
    // record.
    if (position == 0)
        return std::nullopt;
    if (position + sizeof(T) > bytes.size())
        outOfRange("a field");
    return load<T>(bytes.data() + position);
}

std::optional<double> RecordView::float64(int slot) const
{
    return scalarAt<double>(m_bytes, fieldPosition(slot));
}

std::optional<bool> RecordView::boolean(int slot) const
{
    auto byte = scalarAt<std::uint8_t>(m_bytes, fieldPosition(slot));
    if (!byte)
        return std::nullopt;
    return *byte != 0;
}

// Follows the forward offset stored at `offsetPosition` to a string.
std::string_view RecordView::stringAt(std::size_t offsetPosition) const
{
    const std::size_t size = m_bytes.size();
    if (offsetPosition + 4 > size)
        outOfRange("a string offset");
    // Offsets count from the place where they are stored: 12 found at position 20 leads to a
    // length at 32 and characters from 36.
    const std::uint64_t start
        = offsetPosition + std::uint64_t(load<std::uint32_t>(m_bytes.data() + offsetPosition));
    if (start + 4 > size)
        outOfRange("a string");
    const std::uint64_t length = load<std::uint32_t>(m_bytes.data() + start);
    if (start + 4 + length > size)
        outOfRange("a string");
    // The view points into the record itself and ends with its bytes.
    return { reinterpret_cast<const char *>(m_bytes.data() + start + 4), static_cast<std::size_t>(length) };
}

std::optional<std::string_view> RecordView::utf8(int slot) const
{
    const std::size_t position = fieldPosition(slot);
    if (position == 0)
        return std::nullopt;
    return stringAt(position);
}

std::optional<QString> RecordView::text(int slot) const
{
    auto raw = utf8(slot);
    if (!raw)
        return std::nullopt;
    return decodeText(*raw);
}

std::optional<QDateTime> RecordView::date(int slot) const
{
    auto ms = int64(slot);
    if (!ms)
        return std::nullopt;
    return dateFromMillis(*ms);
}

QList<qint64> RecordView::longVector(int slot) const
{
    QList<qint64> out;
    const std::size_t position = fieldPosition(slot);
    if (position == 0)
        return out;
    const std::size_t size = m_bytes.size();
    if (position + 4 > size)
        outOfRange("a vector offset");
    const std::uint64_t start = position + std::uint64_t(load<std::uint32_t>(m_bytes.data() + position));
    if (start + 4 > size)
        outOfRange("a vector");
    const std::uint64_t count = load<std::uint32_t>(m_bytes.data() + start);
    // With a 32-bit count, count * 8 fits in 64 bits. Checking before the resize keeps a damaged
    // count from asking for a huge allocation.
    if (start + 4 + count * 8 > size)
        outOfRange("a vector");
    out.resize(static_cast<qsizetype>(count));
    if (count > 0)
        std::memcpy(out.data(), m_bytes.data() + start + 4, count * 8);
    return out;
}

QStringList RecordView::stringVector(int slot) const
{
    QStringList out;
    const std::size_t position = fieldPosition(slot);
    if (position == 0)
        return out;
    const std::size_t size = m_bytes.size();
    if (position + 4 > size)
        outOfRange("a vector offset");
    const std::uint64_t start = position + std::uint64_t(load<std::uint32_t>(m_bytes.data() + position));
    if (start + 4 > size)
        outOfRange("a vector");
    const std::uint64_t count = load<std::uint32_t>(m_bytes.data() + start);
    if (start + 4 + count * 4 > size)
        outOfRange("a vector");
    out.reserve(static_cast<qsizetype>(count));
    // Each element is an offset relative to its own place, so stringAt gets the element's
    // position: with start 40, element 2 sits at 40 + 4 + 8 = 52.
    for (std::uint64_t i = 0; i < count; ++i)
        out.append(decodeText(stringAt(static_cast<std::size_t>(start + 4 + 4 * i))));
    return out;
}

// ---------------------------------------------------------------------------

std::int64_t dateToMillis(const QDateTime &date)
{
    // A date-time that was never set is stored as the epoch, the value an
    // absent date reads back as.
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

QDateTime dateFromMillis(std::int64_t millis)
{
    // The limit is 100 million days either side of the epoch, and both ends are still accepted.
    if (millis > maxDateMillis || millis < -maxDateMillis)
        throw RecordRangeError(
            "stored date " + std::to_string(millis) + " ms lies outside the range of dates");
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime);
}

bool isValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t cp;
        // C0 and C1 could only begin overlong forms, 80 to BF only continue a character, and lead
        // bytes above F4 would pass U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The character needs extra + 1 bytes: E2 with a single byte after it has 2 <= 2 and fails
        // here, before p[2] would be read.
        if (end - p <= extra)
            return false;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. ED A0 80
        // gives 0xD800, which the range check below turns down.
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

QString decodeText(std::string_view utf8)
{
    // The ASCII part is looked at eight bytes at a time; only what follows
    // the first other byte needs checking.
    const char *p = utf8.data();
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    // A set top bit in one of the eight bytes ends this loop; the next one finds the exact byte
    // and also covers a tail shorter than eight.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    if (i == n)
        return QString::fromLatin1(p, static_cast<qsizetype>(n));
    // Checking may begin at i because the ASCII bytes before it are whole characters. It cannot be
    // left out: fromUtf8 replaces bad bytes instead of failing.
    if (!isValidUtf8(utf8.substr(i)))
        throw RecordDecodeError("stored text is not valid UTF-8");
    return QString::fromUtf8(p, static_cast<qsizetype>(n));
}

} // namespace objectstore
