#pragma once

#include "core/json/Json.h"
#include "core/json/JsonIn.h"

#include <QByteArray>

#include <memory>

// The bytes of one JSON text and its parsed tree. Keep the JsonDoc alive
// while any JsonIn from it is read. Move-only.
class JsonDoc
{
public:
    JsonDoc();
    JsonDoc(JsonDoc &&other) noexcept;
    JsonDoc &operator=(JsonDoc &&other) noexcept;
    JsonDoc(const JsonDoc &) = delete;
    JsonDoc &operator=(const JsonDoc &) = delete;
    ~JsonDoc();

    // The room the parser reads past the end of the text. A text whose
    // buffer already has it is parsed where it lies, its bytes shared with
    // the caller's copy instead of copied.
    static constexpr qsizetype padding = 64;

    // Throws JsonFormatError (key "") when the bytes are not one JSON value.
    static JsonDoc parse(QByteArray utf8);

    // The top value; a null view for a default-constructed JsonDoc.
    JsonIn root() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Parse and read with T::fromJson(root): for tests and round trips.
template<class T> T readJson(const QByteArray &utf8)
{
    const JsonDoc doc = JsonDoc::parse(utf8);
    return T::fromJson(doc.root());
}

#ifdef QUORVEL_TESTING
// A record read from a value built in a test. It encodes and parses the
// value again, so the program itself never reads through it: a reply's
// records are read from the reply's one parsed document.
template<class T> T readJson(const Json &value)
{
    return readJson<T>(value.dump());
}
#endif
