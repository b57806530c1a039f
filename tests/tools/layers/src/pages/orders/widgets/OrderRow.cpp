#include "pages/orders/widgets/OrderRow.h"
#include "apps/chat/ChatApp.h"
