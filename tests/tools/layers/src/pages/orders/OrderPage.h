#pragma once

#include "apps/chat/ChatApp.h"
#include "widgets/Card.h"
