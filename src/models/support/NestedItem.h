#pragma once

#include "core/Nullable.h"
#include "core/json/JsonIn.h"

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
