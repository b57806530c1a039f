#include "apps/chat/ChatApp.h"
#include "apps/chat/controllers/ChatController.h"
