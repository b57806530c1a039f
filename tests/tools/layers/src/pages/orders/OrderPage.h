#pragma once

#include "widgets/Card.h"
#include "apps/chat/ChatApp.h"
