#include "features/chat/ChatApp.h"
#include "features/orders/pages/OrderPage.h"
