#pragma once

#include "GeoPosition.h"

// Opens the position on OpenStreetMap in the user's web browser; nothing is fetched by the program.
// When no browser can be started, a box gives the link to open by hand.
void showPositionOnMap(const GeoPosition &position);
