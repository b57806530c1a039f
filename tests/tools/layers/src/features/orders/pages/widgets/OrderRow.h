#pragma once

#include "features/orders/pages/OrderPage.h"
