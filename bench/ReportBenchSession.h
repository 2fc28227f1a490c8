#pragma once

#include <QString>

// The catch records report as a user meets it, in a process of its own so its memory is the
// report's: chosen from the Reports menu until its first page has painted, paged to the last page,
// saved as PDF through the preview (its progress dialog in play), then the peak memory. Prints each
// figure as a `name value unit` line on standard output. False, with a line on standard error, when
// the preview does not open or does not count `expectedPages`, or the save fails.
bool runReportSession(const QString &folder, int expectedPages);

inline constexpr char reportSessionPart[] = "report-session";
