#pragma once

#include "features/chat/ChatApp.h"
#include "widgets/Card.h"
