#pragma once

#include "models/User.h"
