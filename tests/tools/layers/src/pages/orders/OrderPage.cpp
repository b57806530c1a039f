#include "pages/orders/OrderPage.h"
