/*
 * Checks the views of one chain, or of all chains when the command names none, and prints what is
 * misleading in them. Each chain gets its findings and then a summary line, and the answer is true
 * only if nothing was found.
 */
#include <fmt/core.h>

#include <filesystem>

#include "playtest/commands.h"
#include "playtest/gallery/views.h"

namespace wz {

bool viewsCommand(Words& words, const SessionDef& commonDef) {
  SessionDef def = commonDef;
  def.echoLog = false;
  std::vector<GameStart> chains = allChains();
  // Must come before expectEnd, since it uses up the words that name the chain.
  if (!words.empty()) chains = {takeChain(words)};
  words.expectEnd();
  // The pictures of what is found go beside the program.
  const std::filesystem::path shots = std::filesystem::canonical("/proc/self/exe").parent_path() / "views";
  std::filesystem::create_directories(shots);
  bool allWell = true;
  for (const GameStart& chain : chains) {
    def.game = chain;
    const std::vector<std::string> findings =
        misleadingViews(def, (shots / fmt::format("chapter{}-{}", chain.chapter, toString(chain.difficulty))).string());
    for (const std::string& line : findings) {
      fmt::print("chapter {} {}, {}\n", chain.chapter, toString(chain.difficulty), line);
    }
    fmt::print("chapter {} {}: {}\n", chain.chapter, toString(chain.difficulty),
               findings.empty() ? "the pictures tell the truth" : "MISLEADING");
    // Shows each chain's result at once, even when the output is a pipe.
    std::fflush(stdout);
    allWell &= findings.empty();
  }
  return allWell;
}

}  // namespace wz
