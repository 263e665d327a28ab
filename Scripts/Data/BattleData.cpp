#include "Data/BattleData.h"
