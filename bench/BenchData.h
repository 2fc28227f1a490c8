#pragma once

#include <QString>

// Makes a program folder as the program ships it (bait/fish.tfn from the schema, the pictures) and
// fills tblMain with `catches` realistic catches: every species, dates over twenty years, real-looking
// places (some with accented letters) and tackle, notes of 50 to 250 characters that hold line
// breaks, apostrophes, accented letters and Greek and Cyrillic words. The same seed gives the same
// catches every run. `photos` photos (a picture of a phone photo's stored size and a thumbnail) go on
// catches picked at random, so the lists' figures can be taken with a log that holds pictures.
bool makeProgramFolder(const QString &folder, int catches, int photos = 0);
