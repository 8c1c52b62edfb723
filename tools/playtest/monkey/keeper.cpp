#include "playtest/monkey/keeper.h"

#include <fmt/core.h>

#include <utility>

#include "playtest/solve/player.h"
#include "profiles/userProfiles.h"

namespace wz {

Winnings Winnings::of(const ProfileRecord& record) {
  Winnings winnings;
  for (std::size_t type = 0; type < record.wonParts.size(); ++type) {
    const WonParts& won = record.wonParts[type];
    winnings.counts.push_back(won.wonNum);
    for (int i = 0; i < won.wonNum && i < std::ssize(won.order); ++i) {
      winnings.parts.insert(fmt::format("{} {}", type, won.order[static_cast<std::size_t>(i)]));
    }
  }
  for (const Difficulty difficulty : kDifficulties) {
    const Progress& progress = record.progress[difficulty];
    winnings.counts.push_back(progress.chaptersUnlocked == kAllChaptersCompleted ? kNumChapters
                                                                                 : progress.chaptersUnlocked);
    for (const CollectibleKind kind : kCollectibleKinds) winnings.counts.push_back(progress.sweetsBugsWonNum[kind]);
  }
  return winnings;
}

std::optional<std::string> Winnings::lostIn(const Winnings& now) const {
  for (std::size_t i = 0; i < counts.size() && i < now.counts.size(); ++i) {
    if (now.counts[i] < counts[i]) return fmt::format("count {} fell from {} to {}", i, counts[i], now.counts[i]);
  }
  for (const std::string& part : parts) {
    if (!now.parts.contains(part)) return fmt::format("the won part {} is gone", part);
  }
  return std::nullopt;
}

void WinningsKeeper::look(const UserProfiles& profiles, bool gameHasJustStarted) {
  for (auto known = winnings_.begin(); known != winnings_.end();) {
    if (profiles.find(known->first)) {
      ++known;
    } else if (gameHasJustStarted) {
      throw PlayFailure(fmt::format("player {} is gone when the game starts again", known->first));
    } else {
      known = winnings_.erase(known);
    }
  }
  for (const int id : profiles.getAvailableProfileIDs()) {
    Winnings now = Winnings::of(profiles.find(id)->record());
    const auto before = winnings_.find(id);
    if (before != winnings_.end()) {
      if (const auto lost = before->second.lostIn(now))
        throw PlayFailure(fmt::format("player {} has lost something won: {}", id, *lost));
    }
    winnings_[id] = std::move(now);
  }
}

}  // namespace wz
