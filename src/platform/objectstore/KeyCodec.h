#pragma once

// Internal to the store library: the keys of the store's databases, as laid
// out in FORMAT.md, and which properties have value index entries.

#include "platform/objectstore/Model.h"
#include "platform/objectstore/Record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <lmdb.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace objectstore::detail {

// Longer text keys are indexed by their SHA-256; LMDB keys stop at 511 bytes.
constexpr std::size_t maxInlineKey = 400;

inline void putBigEndian32(std::uint8_t *to, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

inline void putBigEndian64(std::uint8_t *to, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

inline std::uint64_t bigEndian64(const std::uint8_t *from)
{
    std::uint64_t v;
    std::memcpy(&v, from, 8);
    return __builtin_bswap64(v); // the machines we build for are little-endian (Record.cpp)
}

// objects: entity id (u32 BE) ‖ object id (u64 BE)
struct ObjectKey
{
    std::uint8_t bytes[12];
    ObjectKey(std::uint32_t entity, std::uint64_t id)
    {
        putBigEndian32(bytes, entity);
        putBigEndian64(bytes + 4, id);
    }
    MDB_val val() { return { sizeof bytes, bytes }; }
};

inline std::span<const std::uint8_t> bytesOf(const MDB_val &v)
{
    return { static_cast<const std::uint8_t *>(v.mv_data), v.mv_size };
}

// unique: entity id (u32 BE) ‖ property id (u32 BE) ‖ 'i' value (u64 BE, sign
// bit flipped) | 's' UTF-8 bytes | 'h' SHA-256 of longer texts. The value
// indexes use the same keys. The append forms write into a buffer that the
// caller reuses, so that keeping the indexes of a batch allocates nothing
// per record.
inline void appendPrefix(std::string &key, std::uint32_t entity, std::uint32_t property)
{
    std::uint8_t raw[8];
    putBigEndian32(raw, entity);
    putBigEndian32(raw + 4, property);
    key.append(reinterpret_cast<const char *>(raw), 8);
}

inline void appendValueForm(std::string &key, std::string_view utf8)
{
    if (utf8.size() <= maxInlineKey) {
        key.push_back('s');
        key.append(utf8);
    } else {
        key.push_back('h');
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())), QCryptographicHash::Sha256);
        key.append(digest.constData(), static_cast<std::size_t>(digest.size()));
    }
}

inline void appendValueForm(std::string &key, std::int64_t value)
{
    std::uint8_t raw[9];
    raw[0] = 'i';
    putBigEndian64(raw + 1, static_cast<std::uint64_t>(value) ^ (std::uint64_t(1) << 63));
    key.append(reinterpret_cast<const char *>(raw), 9);
}

inline std::string uniquePrefix(const ModelEntity &entity, const ModelProperty &p)
{
    std::string key;
    appendPrefix(key, entity.id.id, p.id.id);
    return key;
}

template<typename V> std::string uniqueKeyFor(const ModelEntity &entity, const ModelProperty &p, V value)
{
    std::string key = uniquePrefix(entity, p);
    appendValueForm(key, value);
    return key;
}

// Appends the index key of a record's value; a null value is not indexed and
// appends nothing. Returns whether it appended.
inline bool appendIndexKey(
    std::string &key, const ModelEntity &entity, const ModelProperty &p, const RecordView &record)
{
    if (p.type == PropertyType::Long || p.type == PropertyType::Date) {
        auto v = record.int64(p.slot());
        if (!v)
            return false;
        appendPrefix(key, entity.id.id, p.id.id);
        appendValueForm(key, *v);
        return true;
    }
    auto text = record.utf8(p.slot());
    if (!text)
        return false;
    appendPrefix(key, entity.id.id, p.id.id);
    appendValueForm(key, *text);
    return true;
}

inline MDB_val val(std::string_view s)
{
    return { s.size(), const_cast<char *>(s.data()) };
}

inline std::string seqKey(std::uint32_t entity)
{
    std::string key = "seq:";
    std::uint8_t raw[4];
    putBigEndian32(raw, entity);
    key.append(reinterpret_cast<const char *>(raw), 4);
    return key;
}

struct IdBytes
{
    std::uint8_t bytes[8];
    explicit IdBytes(std::int64_t id) { putBigEndian64(bytes, static_cast<std::uint64_t>(id)); }
    MDB_val val() { return { sizeof bytes, bytes }; }
};

// Properties with a value index: the indexed ones that are not unique keys
// (those have the unique index). Integers, dates and texts; texts by equality.
inline bool hasValueIndex(const ModelProperty &p)
{
    if (p.isUnique() || p.indexId.id == 0
        || (p.flags & (PropertyFlags::Indexed | PropertyFlags::IndexHash)) == 0)
        return false;
    return p.type == PropertyType::Long || p.type == PropertyType::Date || p.type == PropertyType::String;
}

} // namespace objectstore::detail
