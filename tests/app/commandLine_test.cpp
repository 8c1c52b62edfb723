/*
 * Runs the built game and its manual page as shell commands in the build folder and judges them by
 * exit status and output. Tests that let the game open a window hold a VirtualDisplay, and those
 * that may reach the saved data point XDG_DATA_HOME at a ScratchFolder. Both are locals, so they
 * last until the commands of their test have ended. Where the game runs in the background, the
 * script waits for its window, ends it with a signal and passes on its exit status.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "hand/virtualDisplay.h"
#include "support/runtime/scratchFolder.h"
#include "support/runtime/shell.h"

namespace wz {
namespace {

using testing::HasSubstr;

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  // Unsetting DISPLAY proves that both options are answered before a window is tried. The first
  // pair is spelled out because the type of the list is deduced from it.
  for (const auto& [option, text] : {std::pair{"--help", "--fullscreen"}, {"--version", "Wuzzlets: Gloamhold 1."}}) {
    const ShellResult result = runInBuildFolder(fmt::format("env -u DISPLAY ./wuzzlets {}", option));
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(text));
  }
}

// Each option is one word after two dashes.
std::set<std::string> optionsIn(const std::string& text) {
  // A set, so an option that a text mentions twice counts once. The pattern stops at the first
  // character that is no small letter: "--window 800x600" gives "--window", and a name such as
  // "--no-sound" would be cut to "--no".
  std::set<std::string> options;
  const std::regex option("--[a-z]+");
  for (auto word = std::sregex_iterator(text.begin(), text.end(), option); word != std::sregex_iterator(); ++word) {
    options.insert(word->str());
  }
  return options;
}

TEST(CommandLine, TheManualNamesTheOptionsOfTheHelpAndReadsWithoutAWarning) {
  const ShellResult help = runInBuildFolder("./wuzzlets --help");
  // A set width keeps the line breaks of the manual independent of the terminal that the tests run
  // in.
  const ShellResult manual = runInBuildFolder("MANWIDTH=100 man -l packaging/wuzzlets.6");
  ASSERT_EQ(manual.status, 0) << manual.output;
  // Without the count, two texts with no options at all would compare as equal. A new option has
  // to change this number.
  EXPECT_THAT(optionsIn(help.output), testing::SizeIs(4));
  EXPECT_EQ(optionsIn(manual.output), optionsIn(help.output));
  EXPECT_THAT(manual.output, HasSubstr("Wuzzlets: Gloamhold " WUZZLETS_VERSION));

  // The order of the redirections matters: errors go to the captured output first, and then the
  // page itself is thrown away. The other way round both would be lost and the test could not
  // fail.
  const ShellResult warnings = runInBuildFolder("man --warnings=all -l packaging/wuzzlets.6 2>&1 >/dev/null");
  EXPECT_EQ(warnings.output, "");
}

TEST(CommandLine, EachFailureIsOneLineAndANonZeroExit) {
  const VirtualDisplay display;
  const ScratchFolder elsewhere;
  const ScratchFolder data;  // a game that gets as far as its data folder must not make the player's
  const std::pair<std::string, const char*> cases[] = {
      {"./wuzzlets --fast", "unknown option --fast"},
      {"./wuzzlets --window", "--window needs a size"},
      {"./wuzzlets --window 800x0", "--window needs a size"},
      {"env -u DISPLAY ./wuzzlets", "no display"},
      {"DISPLAY=/no/such/socket ./wuzzlets", "cannot reach the display"},
      {"SDL_VIDEODRIVER=dummy ./wuzzlets", "OpenGL ES"},
      {fmt::format("cp wuzzlets {0} && {0}/wuzzlets", elsewhere.path()), "resource folder"},
  };
  for (const auto& [command, complaint] : cases) {
    // The folder is exported, not put in front of the command, so that it also holds for the
    // second half of "cp ... && ...".
    const ShellResult result = runInBuildFolder(fmt::format("export XDG_DATA_HOME={}; {}", data.path(), command));
    EXPECT_EQ(result.status, 1) << command;
    // MatchesRegex has to match the whole output, and [^\n]* cannot cross a line end, so a second
    // line of output fails the case.
    EXPECT_THAT(result.output, testing::MatchesRegex(fmt::format("wuzzlets: [^\n]*{}[^\n]*\n", complaint)));
  }
}

TEST(CommandLine, TheGameRunsWithoutASoundDeviceShowsItsIconAndEndsCleanlyOnASignal) {
  const VirtualDisplay display;
  const ScratchFolder data;
  // $! is the game's process. The closing wait makes its exit status that of the whole script, so
  // 0 means that the game handled the signal and left by itself; a shell reports 143 for a process
  // that SIGTERM kills.
  const ShellResult result = runInBuildFolder(
      fmt::format("XDG_DATA_HOME={} SDL_AUDIODRIVER=none ./wuzzlets --window 400x300 & "
                  "timeout 60 xdotool search --sync --name Wuzzlets getwindowgeometry; "
                  "xprop -id $(xdotool search --name Wuzzlets) -notype 32c _NET_WM_ICON | cut -c 1-30; "
                  "sleep 1; kill $!; wait $!",
                  data.path()));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, HasSubstr("400x300"));
  // Width and height come first; without an icon xprop says "not found".
  EXPECT_THAT(result.output, testing::ContainsRegex("_NET_WM_ICON = [1-9][0-9]*, [1-9]"));
}

// A double click on the icon starts the game twice: the second would write its own copy of the players over the
// progress that the first one saves.
TEST(CommandLine, ASecondGameOnTheSameDataFolderDoesNotStart) {
  const VirtualDisplay display;
  const ScratchFolder data;
  // The second game starts once the first has its window. If it kept running, timeout would stop
  // it after 30 seconds and print "second: 124". kill -0 sends no signal and succeeds while the
  // first game is still alive.
  const ShellResult result =
      runInBuildFolder(fmt::format("export XDG_DATA_HOME={} SDL_AUDIODRIVER=none; ./wuzzlets --window 400x300 & "
                                   "timeout 60 xdotool search --sync --name Wuzzlets >/dev/null; "
                                   "timeout 30 ./wuzzlets --window 400x300; echo \"second: $?\"; "
                                   "kill -0 $! && echo 'the first plays on'; kill $!; wait $!",
                                   data.path()));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, testing::MatchesRegex(
                                 fmt::format("wuzzlets: the game is already running with the data folder {}/wuzzlets\n"
                                             "second: 1\nthe first plays on\n",
                                             data.path())));
}

}  // namespace
}  // namespace wz
