#pragma once

#include "controllers/RecordController.h"
