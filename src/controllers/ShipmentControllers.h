#pragma once

// The return and the delivery controllers, which the order card starts.
#include "controllers/DeliveryController.h"
#include "controllers/ReturnController.h"
