#pragma once

// The stored form of an order-attribution medium. Its ids may be chosen by the program.

#include "database/objectbox/OrderChannel.h"

namespace objectbox {

using Medium = OrderChannel<47>;
using Medium_ = OrderChannelProperties<Medium>;

} // namespace objectbox
