#pragma once

// Reading the parsed tree of a JsonDoc word by word. Used by the .cpp files
// of the JSON layer only.
//
// Layout of the tape (one 64-bit word per entry, the kind in the top byte):
// '{' and '[' hold the index just past their closing word in the low 32 bits;
// '"' holds an offset into the string buffer, where a 32-bit length precedes
// the bytes; 'l', 'u' and 'd' are followed by one word holding the number;
// 't', 'f' and 'n' stand alone. Object members are a key string followed by
// the value. The top value is at index 1.

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tape {

using Document = simdjson::dom::document;

constexpr std::uint64_t valueMask = 0x00FFFFFFFFFFFFFFull;

inline char type(const Document *doc, std::size_t i)
{
    return char(doc->tape[i] >> 56);
}

inline std::size_t after(const Document *doc, std::size_t i)
{
    switch (type(doc, i)) {
    case '{':
    case '[':
        return std::uint32_t(doc->tape[i]);
    case 'l':
    case 'u':
    case 'd':
        return i + 2;
    default:
        return i + 1;
    }
}

// The index of the closing word of the object or array at i.
inline std::size_t closing(const Document *doc, std::size_t i)
{
    return std::uint32_t(doc->tape[i]) - 1;
}

inline std::uint32_t count(const Document *doc, std::size_t i)
{
    return std::uint32_t((doc->tape[i] >> 32) & 0xFFFFFF);
}

inline std::string_view string(const Document *doc, std::size_t i)
{
    const std::size_t offset = std::size_t(doc->tape[i] & valueMask);
    std::uint32_t length;
    std::memcpy(&length, doc->string_buf.get() + offset, sizeof length);
    return std::string_view(
        reinterpret_cast<const char *>(doc->string_buf.get() + offset + sizeof length), length);
}

inline std::int64_t int64(const Document *doc, std::size_t i)
{
    return std::int64_t(doc->tape[i + 1]);
}

inline std::uint64_t uint64(const Document *doc, std::size_t i)
{
    return doc->tape[i + 1];
}

inline double float64(const Document *doc, std::size_t i)
{
    double d;
    std::memcpy(&d, &doc->tape[i + 1], sizeof d);
    return d;
}

} // namespace tape
