#pragma once

class TestProgramFolder;

// Stores the golden log's catches, through the library, in the folder's empty log: both catch
// types, several fish to a catch, no weight and 15 oz, frost, empty and missing values, notes that
// break lines, hold commas, quotes, accents, a leading formula sign or run long, days across years
// and months with and without a time of the clock. Every output the golden tests pin is made from it.
void storeGoldenLog(const TestProgramFolder &folder);

// Gives some golden catches a length, fish released or a position of their own, and three locations
// a spot (one written in another case than its catches', one no catch names): for the outputs that
// show them. Stored straight into the log's tables, after storeGoldenLog.
void storeGoldenDetails(const TestProgramFolder &folder);
