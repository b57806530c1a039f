#include "models/Record.h"
