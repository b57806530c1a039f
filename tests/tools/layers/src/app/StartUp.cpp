#include "apps/chat/ChatApp.h"
#include "pages/orders/OrderPage.h"
