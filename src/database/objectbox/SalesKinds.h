#pragma once

// The stored kinds of orders, their lines, payments, discount proposals, returns, listings, promotions and
// rides.

#include "database/objectbox/Discount.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Payment.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/PromotionItem.h"
#include "database/objectbox/Return.h"
#include "database/objectbox/ReturnProduct.h"
#include "database/objectbox/Ride.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/Sell.h"

namespace objectbox {

using SalesKinds = KindList<SaleOrder, OrderProduct, Payment, Discount, Return, ReturnProduct, Sell,
    Promotion, PromotionItem, Ride>;

} // namespace objectbox
