#pragma once

#include "pages/orders/OrderPage.h"
