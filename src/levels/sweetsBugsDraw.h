#pragma once

namespace wz {

class Log;
class Profile;
class Random;
class Settings;
struct ChapterTable;

struct DrawRequest {
  Profile& profile;
  const ChapterTable& table;
  int chapter = 1;
  bool progressAllowsGifts = false;
};

// Decides where a chapter's sweets, spiders and bats lie for this player, in their current difficulty. A draw is kept
// in the profile (in memory, until the next save) and made again only once its list is empty. Stored sweets are first
// brought in line with the gifts that can still be won.
void drawSweetsAndBugs(const DrawRequest& request, const Settings& settings, Random& random, Log& log);

}  // namespace wz
