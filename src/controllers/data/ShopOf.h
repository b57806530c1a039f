#pragma once

#include <QtGlobal>

#include <optional>

namespace hub {

// Whether a record belongs to `shopId`; a record without a shop id belongs
// to no shop asked for.
template<class T> bool ofShop(const T &record, qint64 shopId)
{
    if constexpr (requires { record.shopId.has_value(); })
        return record.shopId.has_value() && *record.shopId == shopId;
    else
        return record.shopId == shopId;
}

} // namespace hub
