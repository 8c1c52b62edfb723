#pragma once

#include <string>

namespace wz {

struct ShellResult {
  int status = 0;      // 128 and the signal's number when a signal ended it
  std::string output;  // standard output and error together
};

// Runs a shell command in the build folder, where the game and the tools lie.
ShellResult runInBuildFolder(const std::string& command);

}  // namespace wz
