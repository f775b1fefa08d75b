#pragma once
// The program from its arguments to its exit status: checks the command line, the scene name,
// the input script and the settings store's path before anything else (a bad argument exits with
// status 2 and writes nothing), opens the settings store, loads the first scene and runs the loop
// for as long as it was asked, then saves the store and writes the state dump.

#include <memory>
#include <string>
#include <vector>

namespace oy {

// Exit status: 0 done; 1 the run failed (the progress could not be saved, a screenshot, the
// recording or the state dump could not be written, or an --until-* or --games goal was not
// reached before --seconds ran out or the run was interrupted); 2 bad arguments, or no window
// (no display).
// Autoplay and --until-* runs end with a one-line summary on standard output (UnattendedRun).
int RunApplication(const std::vector<std::string>& args);

// How a run went, for a benchmark of whole runs: the simulated time it played and the wall-clock
// time its loop took (seconds; both 0 when it never got to the loop).
struct RunReport {
    double simulatedSeconds = 0;
    double wallSeconds = 0;
};
int RunApplication(const std::vector<std::string>& args, RunReport& report);

// The same run for a host that owns the frame loop (the browser): every check and the set-up,
// then the run to be stepped (see ProgramRun). Null when the run is over before its first frame
// (help, bad arguments, --list-controls, no window), with the exit status in `status`.
class ProgramRun;
std::unique_ptr<ProgramRun> StartApplication(const std::vector<std::string>& args, int& status);

}  // namespace oy
