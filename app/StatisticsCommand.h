#pragma once
// "dtsviewer --statistics FILE…": each file's statistics as the statistics window's
// Copy gives them (tab-separated lines headed by the file, the group and the shown
// range; the table per day besides with --days), a block per file, an empty line
// between blocks, with no window and no chart: the document alone, as the window
// would have it for the same choices.

#include <cstdio>
#include <string>

#include "app/StartArguments.h"

namespace app {

// The exit statuses: every file within its limits (or none set); any excursion
// found, or a series with limits but not one finite reading to judge (a failed
// sensor, said on standard error); any failure (a message naming the file).
enum ExitStatus { WithinLimits = 0, ExcursionsFound = 1, Failed = 2 };

// Runs the command; returns its exit status.
int runStatisticsCommand(const StartArguments& start, std::FILE* out, std::FILE* err,
                         const std::string& program);

}  // namespace app
