#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wz {

// A program of this build, started with some more variables in its environment. Its standard input is `input` when
// that is given; what it writes is dropped when it is `quiet`.
pid_t startProgram(const std::vector<std::string>& words, const std::vector<std::string>& variables, int input = -1,
                   bool quiet = false);

struct Ending {
  bool succeeded = false;  // it exited by itself, with status 0, or on the signal it was sent
  double peakMiB = 0;      // of resident memory
};
Ending waitForProgram(pid_t program, int signalSent = 0);

// The folder of this program, where the other programs of the build lie.
std::filesystem::path buildFolder();

}  // namespace wz
