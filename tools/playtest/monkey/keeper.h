#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wz {

struct ProfileRecord;
class UserProfiles;

// All that a player can only ever have more of: finished chapters, won counts and the parts won.
struct Winnings {
  std::vector<int> counts;
  std::set<std::string> parts;  // by type and name

  static Winnings of(const ProfileRecord& record);
  // Names the first thing that `now` has less of, if any.
  std::optional<std::string> lostIn(const Winnings& now) const;
};

// Watches the players' winnings over one run of the game after another on the same files. A player who goes in the
// middle of a run was deleted; one who is missing when the game starts again was lost.
class WinningsKeeper {
 public:
  // From a run's first look on. The players must have been loaded.
  void look(const UserProfiles& profiles, bool gameHasJustStarted);

 private:
  std::map<int, Winnings> winnings_;  // by player
};

}  // namespace wz
