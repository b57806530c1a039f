#pragma once

// The stored form of an order-attribution source. Its ids may be chosen by the program.

#include "database/objectbox/OrderChannel.h"
#include "database/objectbox/StoredModel.h"

namespace objectbox {

using Source = OrderChannel<48>;
using Source_ = OrderChannelProperties<Source>;

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Source>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 48, 3623818300803750357u, "Source", 14 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 2005807762359328914u, "id", 6, 129, 0, 0u },
        { 2, 776146025349446499u, "uid", 9, 34848, 62, 17256175447465885271u },
        { 3, 12339623061606021148u, "name", 9, 0, 0, 0u },
        { 4, 7542715610419150217u, "photo", 9, 0, 0, 0u },
        { 5, 12794029484404262195u, "description", 9, 0, 0, 0u },
        { 6, 4876036182827517097u, "status", 6, 0, 0, 0u },
        { 7, 4259048948343347381u, "ordersCount", 6, 0, 0, 0u },
        { 8, 5250232653314252604u, "ordersProductCount", 6, 0, 0, 0u },
        { 9, 10865973247589363176u, "ordersTotal", 6, 0, 0, 0u },
        { 10, 761300727553459973u, "ordersProductTotal", 6, 0, 0, 0u },
        { 11, 11150179780679523518u, "shopId", 6, 0, 0, 0u },
        { 12, 6801815339083388068u, "fileId", 6, 0, 0, 0u },
        { 13, 4106496547059359655u, "label", 9, 0, 0, 0u },
        { 14, 3050204640716933291u, "info", 9, 0, 0, 0u },
    };
    // clang-format on
};
