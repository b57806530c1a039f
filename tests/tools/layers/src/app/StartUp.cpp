#include "pages/orders/OrderPage.h"
#include "apps/chat/ChatApp.h"
