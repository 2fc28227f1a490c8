#pragma once

#include <string>
#include <vector>

class QByteArray;
class QElapsedTimer;

double elapsedMs(const QElapsedTimer &timer);

// One line of the printed table: a figure taken once per run, shown as its min, median and max.
// A sample below zero could not be taken, and makes the whole line -1 rather than a flattering one.
struct Figure {
    std::string name;
    std::vector<double> samples;
    std::string unit;
    int decimals = 1;
};
using Figures = std::vector<Figure>;

// The middle value (the mean of the two middle ones for an even count); -1 when there is none.
double median(std::vector<double> values);

// Each run's value over the floor taken in that same run; -1 where either is missing, so a failed
// floor never reads as a good ratio.
std::vector<double> ratios(const std::vector<double> &values, const std::vector<double> &floors);

// The samples of the figure named `name`, or none.
const std::vector<double> &samplesOf(const Figures &figures, const std::string &name);

// Adds a session process's `name value unit` lines, one sample a line, to the figure of that name
// (made in the order the names first come).
void addSessionLines(const QByteArray &output, Figures &figures);

void printFigureHeader();
void printFigures(const Figures &figures);
