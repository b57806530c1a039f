#pragma once

#include "models/Wish.h"
