#pragma once

#include <QList>

namespace zr515 {

class Console;
class RadioJob;

// Starts every job at once and runs the event loop until each has finished,
// drawing a progress line per radio when the console shows progress.
void RunRadioJobs(const QList<RadioJob *> &jobs, Console &console, bool withProgress = true);

} // namespace zr515
