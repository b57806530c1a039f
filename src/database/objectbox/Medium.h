#pragma once

// The stored form of an order-attribution medium. Its ids may be chosen by the program.

#include "database/objectbox/OrderChannel.h"
#include "database/objectbox/StoredModel.h"

namespace objectbox {

using Medium = OrderChannel<47>;
using Medium_ = OrderChannelProperties<Medium>;

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Medium>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 47, 9085897899513783279u, "Medium", 14 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 16317189851234137948u, "id", 6, 129, 0, 0u },
        { 2, 1355470371309750921u, "uid", 9, 34848, 61, 17256176546977513482u },
        { 3, 15094913704886626546u, "name", 9, 0, 0, 0u },
        { 4, 5256086640936437559u, "photo", 9, 0, 0, 0u },
        { 5, 12936907166588558125u, "description", 9, 0, 0, 0u },
        { 6, 5680908641363143995u, "status", 6, 0, 0, 0u },
        { 7, 6979975634745165863u, "ordersCount", 6, 0, 0, 0u },
        { 8, 8542225489060953262u, "ordersProductCount", 6, 0, 0, 0u },
        { 9, 12742176016226326706u, "ordersTotal", 6, 0, 0, 0u },
        { 10, 1379634319277066031u, "ordersProductTotal", 6, 0, 0, 0u },
        { 11, 6932081757431206560u, "shopId", 6, 0, 0, 0u },
        { 12, 4600211032711617970u, "fileId", 6, 0, 0, 0u },
        { 13, 2021611832931551089u, "label", 9, 0, 0, 0u },
        { 14, 14448351135045348961u, "info", 9, 0, 0, 0u },
    };
    // clang-format on
};
