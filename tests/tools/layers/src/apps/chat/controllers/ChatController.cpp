#include "apps/chat/controllers/ChatController.h"
