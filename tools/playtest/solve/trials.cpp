/*
 * Plays one trial in a session of its own and turns the outcome into an optional failure text: the
 * message of a PlayFailure, or else the first of the errors that the session has gathered.
 */
#include "playtest/solve/trials.h"

#include <fmt/core.h>

#include "playtest/solve/player.h"

namespace wz {
namespace {

void play(Session& session, const TrialDef& def) {
  Player player(session, def.sloppy ? std::optional(def.session.seed) : std::nullopt);
  if (def.trial == Trial::wholeChain) return player.playChapter();
  player.runToPuzzle();
  if (def.trial == Trial::resume) return player.proveRulesAndSolve();
  if (def.trial == Trial::afterReset) player.playHalfAndReset();
  player.solvePuzzle();
}

}  // namespace

std::optional<std::string> runTrial(const TrialDef& def) {
  Session session(def.session);
  try {
    play(session, def);
  } catch (const PlayFailure& failure) {
    if (def.failureShot.empty()) return failure.what();
    // Taken while the session still stands, before runTrial returns and ends it.
    session.shot(def.failureShot);
    return fmt::format("{}, see {}", failure.what(), def.failureShot);
  }
  // Only asked when the play itself came through, so a PlayFailure takes precedence over these.
  const std::vector<std::string> errors = session.errors();
  return errors.empty() ? std::nullopt : std::optional(errors.front());
}

}  // namespace wz
