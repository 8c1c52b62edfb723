#include <fmt/core.h>

#include <cstdlib>

#include "playtest/commands.h"

namespace wz {
namespace {

struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  bool (*run)(Words&, const SessionDef&);
};

constexpr Command kCommands[] = {
    {"run", "FILE [--chapter N] [--difficulty easy|hard] [--puzzle N] [--chain FILE]",
     "play a script (- is the standard input); any of these options starts it inside that game", runCommand},
    {"chain", "CHAPTER DIFFICULTY", "print a chain of levels as JSON, and report the rules it breaks", chainCommand},
    {"solve", "[CHAPTER DIFFICULTY [PUZZLE]] [--sloppy] [--seeds N]",
     "play the stored solutions with touches: whole chains, and each puzzle from a resume and after a reset",
     solveCommand},
    {"try", "FILE [--chapter N] [--seeds N]",
     "play loose puzzles (- is the standard input), neatly and sloppily, and print them with their outcome",
     tryCommand},
    {"monkey", "[--minutes M] [--chapter N] [--difficulty easy|hard] [--puzzle N]",
     "random touches, second fingers, keys, resets and exits for so much game time", monkeyCommand},
    {"gallery", "DIR [--menus | CHAPTER DIFFICULTY]",
     "save a picture of every screen and level and contact sheets of the art, or only the menus, or one chain",
     galleryCommand},
    {"views", "[CHAPTER DIFFICULTY]",
     "play the chains and say where the camera shows a dragon over the character, a corner button over what a "
     "puzzle needs, or a sun beam that comes in above the screen",
     viewsCommand},
};

constexpr std::string_view kHelpEnd = R"(
Options: --data DIR, --seed N, --date YYYY-MM-DD, --locale TAG, --window WxH

A script has one command a line, in content units; # starts a comment line:
  tap X Y | drag X1 Y1 X2 Y2 MS | hold X Y MS | key back | type TEXT | wait MS | shot FILE.png | state | quit

The log goes to the standard error. A failure, an error line in the log, or a text or sound that the game asked for
and does not exist gives a non-zero exit.
)";

constexpr int kExitUsage = 2;

void printHelp() {
  fmt::print("usage: playtest COMMAND [OPTION]...\n\n");
  for (const Command& command : kCommands) {
    fmt::print("  {} {}\n      {}\n", command.name, command.arguments, command.summary);
  }
  fmt::print("{}", kHelpEnd);
}

SessionDef takeCommonOptions(Words& words) {
  SessionDef def{.dataFolder = words.takeOption("--data"), .echoLog = true};
  def.seed = words.takeOption("--seed", parseNumber<std::uint64_t>).value_or(def.seed);
  def.date = words.takeOption("--date", parseDate).value_or(def.date);
  def.locale = words.takeOption("--locale").value_or(def.locale);
  def.window = words.takeOption("--window", parseWindowSize).value_or(def.window);
  return def;
}

bool dispatch(Words words) {
  if (words.takeFlag("--help")) {
    printHelp();
    return true;
  }
  const SessionDef def = takeCommonOptions(words);
  const std::string name = words.take("the command");
  for (const Command& command : kCommands) {
    if (command.name == name) return command.run(words, def);
  }
  throw UsageError(fmt::format("unknown command \"{}\"", name));
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) {
  try {
    return wz::dispatch(wz::Words({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const wz::UsageError& error) {
    fmt::print(stderr, "playtest: {} (try --help)\n", error.what());
    return wz::kExitUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
