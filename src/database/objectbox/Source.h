#pragma once

// The stored form of an order-attribution source. Its ids may be chosen by the program.

#include "database/objectbox/OrderChannel.h"

namespace objectbox {

using Source = OrderChannel<48>;
using Source_ = OrderChannelProperties<Source>;

} // namespace objectbox
