#pragma once

class TestProgramFolder;

// Stores the golden log's catches, through the library, in the folder's empty log: both catch
// types, several fish to a catch, no weight and 15 oz, frost, empty and missing values, notes that
// break lines, hold commas, quotes, accents, a leading formula sign or run long, days across years
// and months with and without a time of the clock. Every output the golden tests pin is made from it.
void storeGoldenLog(const TestProgramFolder &folder);
