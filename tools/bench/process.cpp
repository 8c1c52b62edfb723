/*
 * Starts other programs and collects how they ended. Each pid from startProgram goes to
 * waitForProgram, which reaps the process and so can be called just once for it.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace wz {

pid_t startProgram(const std::vector<std::string>& words, const std::vector<std::string>& variables, int input,
                   bool quiet) {
  // The pointers lead into the caller's strings, which need only live until posix_spawn returns.
  // The first word is used as a path, without a search of PATH.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> environment;
  environment.reserve(variables.size());
  for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
  // The inherited variables come after the given ones, so a lookup that takes the first match
  // finds the given value.
  for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Standard error copies standard output, so this must follow the line that opens /dev/null.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t program = 0;
  const int failure = posix_spawn(&program, argv.front(), &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself.
  if (failure != 0) throw std::runtime_error("cannot start " + words.front());
  return program;
}

Ending waitForProgram(pid_t program, int signalSent) {
  if (signalSent != 0) kill(program, signalSent);
  int status = 0;
  rusage usage{};
  if (wait4(program, &status, 0, &usage) != program) throw std::runtime_error("cannot wait for a program");
  const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const bool stopped = signalSent != 0 && WIFSIGNALED(status) && WTERMSIG(status) == signalSent;
  // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB.
  return {.succeeded = exited || stopped, .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024};
}

std::filesystem::path buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

}  // namespace wz
