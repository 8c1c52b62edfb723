#pragma once

#include <string>
#include <vector>

namespace wz::bake {

struct Command {
  std::vector<std::string> arguments;       // the first is the program, looked up on the PATH
  std::string folder = ".";                 // where it runs
  std::vector<std::string> variables = {};  // "NAME=value", on top of our own environment
};

// Runs a program, without a shell, and returns what it printed. If it fails, throws what it complained of.
std::string run(Command command);

}  // namespace wz::bake
