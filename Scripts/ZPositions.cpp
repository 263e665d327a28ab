#include "ZPositions.h"
