#include "controllers/RecordController.h"
