#pragma once

// What the process sets up for itself before anything else runs.
namespace ProcessSetup {

// A write beyond the file size limit (ulimit -f) then fails with an error the program reports,
// instead of the signal that would end it on the spot and lose the game in progress.
void IgnoreFileSizeSignal();

} // namespace ProcessSetup
