#pragma once

// Shared by the .cpp files of the JSON layer only: keeps nlohmann out of the
// public headers.

#include "core/json/Json.h"

#include <nlohmann/json.hpp>

#include <QAnyStringView>

#include <atomic>
#include <string>
#include <string_view>
#include <type_traits>

using OrderedJson = nlohmann::ordered_json;

// A value is either a tree or, as a record writes itself, the compact encoding
// of an object or array: most written forms are only ever dumped, so the tree
// is built from the bytes the first time something reads into it. `encoded`
// never changes while `pending` is set, so copies and readers on other threads
// may look at it while one of them builds the tree.
struct Json::Impl
{
    OrderedJson value;
    QByteArray encoded;
    std::atomic<bool> pending { false };

    Impl() = default;
    explicit Impl(OrderedJson v)
        : value(std::move(v))
    {
    }
    Impl(const Impl &other);
    Impl(Impl &&other) noexcept;
};

struct JsonAccess
{
    // Both build the tree of an encoded value first.
    static const OrderedJson &get(const Json &json);
    static OrderedJson &edit(Json &json);
    static Json wrap(OrderedJson &&value);
    // A value from its compact encoding (an object or an array as this
    // program writes it), left unparsed until read.
    static Json fromEncoded(QByteArray &&encoding);
    // Appends the value's compact encoding.
    static void appendTo(QByteArray &out, const Json &json);
    // Whether the value is still the encoding a writer made, and that encoding.
    static bool isEncoded(const Json &json)
    {
        return json.m_impl && json.m_impl->pending.load(std::memory_order_acquire);
    }
    static const QByteArray &encoding(const Json &json) { return json.m_impl->encoded; }
    // Takes the encoding out of a value still encoded, leaving it null.
    static QByteArray takeEncoding(Json &json)
    {
        QByteArray bytes = std::move(json.m_impl->encoded);
        json.m_impl.reset();
        return bytes;
    }
    // Builds the tree of an encoded value, once, whichever thread reads first.
    static void build(Json::Impl &impl);
};

// Runs f with the key as UTF-8 bytes, converting only keys that are not
// already UTF-8 or plain ASCII.
template<class F> decltype(auto) withUtf8Key(QAnyStringView key, F &&f)
{
    return key.visit([&](auto view) -> decltype(auto) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            return f(std::string_view(view.data(), std::size_t(view.size())));
        } else {
            if constexpr (std::is_same_v<View, QLatin1StringView>) {
                bool ascii = true;
                for (const char c : view)
                    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
                if (ascii)
                    return f(std::string_view(view.data(), std::size_t(view.size())));
            }
            const QByteArray utf8 = view.toString().toUtf8();
            return f(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        }
    });
}

inline std::string utf8Key(QAnyStringView key)
{
    return withUtf8Key(key, [](std::string_view k) { return std::string(k); });
}

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A JSON string literal, quotes included; non-ASCII left as UTF-8.
void appendJsonString(QByteArray &out, std::string_view text);
// The same without the quotes.
void appendJsonStringBody(QByteArray &out, std::string_view text);
// The compact encoding of a value.
void appendJson(QByteArray &out, const OrderedJson &value);
