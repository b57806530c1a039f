#pragma once

#include "models/Record.h"
#include "platform/Service.h"
