/*
 * Runs a command through a shell pipe and collects its output and exit status.
 */
#include "support/runtime/shell.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace wz {

ShellResult runInBuildFolder(const std::string& command) {
  // Two steps up from the running program: /b/tests/unit gives /b.
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The redirection comes first, so even a failing `cd` has its message captured.
  std::FILE* pipe = popen(fmt::format("exec 2>&1; cd '{}' || exit; {}", folder, command).c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start a shell");
  ShellResult result;
  // An `int` keeps EOF distinct from the byte 0xFF.
  for (int character; (character = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(character);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace wz
