#pragma once

// The stored kinds of addresses, places, route points, customers, receivers and deliveries.

#include "database/objectbox/Address.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/DeliveryProduct.h"
#include "database/objectbox/KindList.h"
#include "database/objectbox/Point.h"
#include "database/objectbox/Quarter.h"
#include "database/objectbox/Receiver.h"
#include "database/objectbox/Relay.h"
#include "database/objectbox/Zone.h"

namespace objectbox {

using PlacesKinds = KindList<Address, City, Country, Quarter, Relay, Zone, Point, Customer, Receiver,
    Delivery, DeliveryProduct>;

} // namespace objectbox
