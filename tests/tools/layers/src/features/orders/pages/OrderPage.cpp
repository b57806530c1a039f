#include "features/orders/pages/OrderPage.h"
