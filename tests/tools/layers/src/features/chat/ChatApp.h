#pragma once

#include "widgets/Card.h"
