#pragma once

#include "core/Nullable.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

#include <QStringView>

#include <tuple>

// Lines (order lines, purchase lines) name the record they hold under one key, whose kind their
// "type" gives. An empty object, array or text there names no record.
inline bool isEmptyItem(const JsonIn &value)
{
    if (value.isObject() || value.isArray())
        return value.size() == 0;
    return value.isString() && value.textForm().isEmpty();
}

// The record under `key`, or none when the key names none; any other value that is no object
// fails as a type error of `key`.
template<class T> void readItemUnder(Nullable<T> &target, const JsonIn &in, JsonIn::Key key)
{
    if (isEmptyItem(in.member(key)))
        target = nullptr;
    else
        target = in.nested<T>(key);
}

// One kind of record a line may hold: the "type" that names it and the member that holds it.
template<class Line, class T> struct ItemKind
{
    QStringView type;
    Nullable<T> Line::*member;
};

// Reads the record under `key` into the member of the line's kind, when the key is there; a kind
// that is none of `kinds` reads nothing. The line's "type" is read first.
template<class Line, class... T>
void readItemOfKind(
    Line &line, const JsonIn &in, JsonIn::Key key, const std::tuple<ItemKind<Line, T>...> &kinds)
{
    if (!in.has(key))
        return;
    std::apply(
        [&](const auto &...kind) {
            (void)((line.type == kind.type && (readItemUnder(line.*kind.member, in, key), true)) || ...);
        },
        kinds);
}

// Writes the member of the line's kind under `key`; null for a kind that is none of `kinds`.
template<class Line, class... T>
void writeItemOfKind(
    JsonOut &out, const Line &line, JsonOut::Key key, const std::tuple<ItemKind<Line, T>...> &kinds)
{
    const bool written = std::apply(
        [&](const auto &...kind) {
            return ((line.type == kind.type && (out.nested(key, line.*kind.member), true)) || ...);
        },
        kinds);
    if (!written)
        out.null(key);
}
