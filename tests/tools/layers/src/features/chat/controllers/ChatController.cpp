#include "features/chat/controllers/ChatController.h"
