#include "features/chat/ChatApp.h"
#include "features/chat/controllers/ChatController.h"
