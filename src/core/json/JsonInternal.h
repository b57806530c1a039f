#pragma once

// Shared by the .cpp files of the JSON layer only: keeps nlohmann out of the
// public headers.

#include "core/json/Json.h"

#include <nlohmann/json.hpp>

#include <QAnyStringView>

#include <string>
#include <string_view>
#include <type_traits>

using OrderedJson = nlohmann::ordered_json;

struct Json::Impl
{
    OrderedJson value;
};

struct JsonAccess
{
    static const OrderedJson &get(const Json &json);
    static OrderedJson &edit(Json &json);
    static Json wrap(OrderedJson &&value);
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
// The compact encoding of a value.
void appendJson(QByteArray &out, const OrderedJson &value);
