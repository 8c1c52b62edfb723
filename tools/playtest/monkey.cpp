#include <fmt/core.h>

#include "playtest/commands.h"
#include "playtest/monkey/rampage.h"

namespace wz {

bool monkeyCommand(Words& words, const SessionDef& commonDef) {
  SessionDef def = commonDef;
  def.game = takeGameStart(words);
  const auto minutes = words.takeOption("--minutes", parseNumber<unsigned>).value_or(10);
  words.expectEnd();

  const auto failure = runRampage(def, std::chrono::minutes(minutes));
  fmt::print("seed {}: {}\n", def.seed, failure.value_or(fmt::format("{} minutes without a fault", minutes)));
  return !failure;
}

}  // namespace wz
