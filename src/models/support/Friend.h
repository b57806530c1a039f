#pragma once

#include "models/Friend.h"
