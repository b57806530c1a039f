#pragma once

// The return and the delivery controllers, which the order card starts.
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/returns/controllers/ReturnController.h"
