#include <fmt/core.h>

#include "playtest/commands.h"
#include "playtest/monkey/rampage.h"

namespace wz {

bool monkeyCommand(Words& words, const SessionDef& commonDef) {
  SessionDef def = commonDef;
  def.game = takeGameStart(words);
  const auto minutes = words.takeOption("--minutes", parseNumber<unsigned>).value_or(10);
  words.expectEnd();

  const Rampage rampage = runRampage(def, std::chrono::minutes(minutes));
  std::string spent;
  for (const auto& [place, time] : rampage.timeSpent) {
    spent += fmt::format("{}{} {:.1f}", spent.empty() ? "" : ", ", place, time.count() / 60000.0);
  }
  fmt::print("seed {}: {}; minutes of game time: {}\n", def.seed,
             rampage.failure.value_or(fmt::format("{} minutes without a fault", minutes)), spent);
  return !rampage.failure;
}

}  // namespace wz
