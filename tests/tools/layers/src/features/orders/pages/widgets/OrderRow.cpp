#include "features/orders/pages/widgets/OrderRow.h"
#include "features/chat/ChatApp.h"
