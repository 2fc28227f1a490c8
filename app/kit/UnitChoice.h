#pragma once

#include "FishLength.h"

// The units the windows show and take measures in. The log stores each measure one way whatever
// is chosen; a value typed with its own unit is read in that unit.
LengthUnit chosenLengthUnit();
void chooseLengthUnit(LengthUnit unit);
