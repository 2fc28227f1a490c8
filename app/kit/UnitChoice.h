#pragma once

#include "Measures.h"

// The units the windows show and take measures in. The log stores each measure one way whatever
// is chosen; a value typed with its own unit is read in that unit. Until the angler chooses, the
// locale decides: imperial units where it measures in them the American way (and for the C
// locale, the program's own), metric units elsewhere.
MeasureUnits chosenUnits();
// Kept in the settings and announced to the open windows (CatchChanges::unitsChanged).
void chooseUnits(const MeasureUnits &units);

LengthUnit chosenLengthUnit();
void chooseLengthUnit(LengthUnit unit);
