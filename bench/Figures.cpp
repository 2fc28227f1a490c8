/*
 * Keeps the bench's samples by name, reduces them to min, median and max, and prints them as an
 * aligned table. Samples come either straight from a part's own vectors or as text lines from a
 * session process, which addSessionLines turns back into figures. A negative sample stands for a
 * measurement that failed, and it carries through the ratios into the printed line.
 */
#include "Figures.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

bool complete(const std::vector<double> &samples)
{
    return !samples.empty() && std::none_of(samples.begin(), samples.end(), [](double s) { return s < 0; });
}

const char *const rowFormat = "%-28s %10s %10s %10s  %s\n";

} // namespace

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // For 1, 2, 4 and 9 the middle is index 2, and the result is (2 + 4) / 2 = 3.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> ratios(const std::vector<double> &values, const std::vector<double> &floors)
{
    std::vector<double> result;
    for (std::size_t run = 0; run < values.size(); ++run) {
        const double floor = run < floors.size() ? floors[run] : -1;
        // A floor of zero counts as missing too, since nothing can be divided by it. Values 30 and
        // 40 over floors 10 and -1 give 3 and -1.
        result.push_back(values[run] < 0 || floor <= 0 ? -1 : values[run] / floor);
    }
    return result;
}

const std::vector<double> &samplesOf(const Figures &figures, const std::string &name)
{
    // Static, so the reference returned for an unknown name outlives the call.
    static const std::vector<double> none;
    const auto found = std::find_if(figures.begin(), figures.end(), [&](const Figure &f) { return f.name == name; });
    return found == figures.end() ? none : found->samples;
}

void addSessionLines(const QByteArray &output, Figures &figures)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The empty piece after a final newline has one field and is dropped here, as is other
        // text that is not three words.
        if (fields.size() != 3)
            continue;
        const std::string name = fields.at(0).toStdString();
        auto found = std::find_if(figures.begin(), figures.end(), [&](const Figure &f) { return f.name == name; });
        // insert hands back an iterator to the new figure, which stays good even if the vector
        // moved its storage.
        if (found == figures.end())
            found = figures.insert(figures.end(), { name, {}, fields.at(2).toStdString() });
        found->samples.push_back(fields.at(1).toDouble());
    }
}

void printFigureHeader()
{
    std::printf(rowFormat, "name", "min", "median", "max", "unit");
    std::fflush(stdout);
}

void printFigures(const Figures &figures)
{
    for (const Figure &figure : figures) {
        const bool taken = complete(figure.samples);
        const auto cell = [&](double value) {
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", figure.decimals, taken ? value : -1.0);
            return std::string(text);
        };
        // Without samples both are end iterators, so they may be read only when taken is true.
        const auto [low, high] = std::minmax_element(figure.samples.begin(), figure.samples.end());
        std::printf(rowFormat, figure.name.c_str(), cell(taken ? *low : -1).c_str(),
            cell(median(figure.samples)).c_str(), cell(taken ? *high : -1).c_str(), figure.unit.c_str());
    }
    std::fflush(stdout);
}
