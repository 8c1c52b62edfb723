#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "foundation/difficulty.h"
#include "level_engine/blockName.h"
#include "level_engine/region.h"

// The vocabulary in which single puzzles get rules of their own. Speeds are content units a second, downward positive.
namespace wz::rule {

// A block of that name, or of the other one, lies in the region.
struct In {
  BlockName name;
  Region region;
  std::optional<BlockName> orName{};
};

struct NotIn {
  BlockName name;
  Region region;
};

// A block of that name lies like this against the character.
struct Beside {
  BlockName name;
  Relation dir1;
  std::optional<Relation> dir2{};
};

struct NoKey {};

// The level's nth axle, in reading order from 1, holds no gear.
struct AxleFree {
  int nth;
};

// Something other than the character was the first to come into this cell.
struct Plugged {
  int row;
  int column;
};

using Condition = std::variant<In, NotIn, Beside, NoKey, AxleFree, Plugged>;

// The puzzle can no longer be solved.
struct Trap {};

// The level's bridges break under slower falls.
struct WeakenBridges {};

enum class Heading { any, left, right };

// Sets the sideways speed of the first block of that name in the region, so that it falls where the puzzle wants it.
struct Steer {
  BlockName name;
  Region region;
  float vx;

  // Only when all of these hold for that block.
  Heading heading = Heading::any;
  std::optional<float> fallingFasterThan{};
  std::optional<float> rightOfCentreBy{};  // content units from the middle of its column
  int fromRow = 1;
  bool notDragged = false;
  bool firstInCell = false;
  bool onFirmGround = false;
};

using Effect = std::variant<Trap, WeakenBridges, Steer>;

// In place of a period: when the level becomes active, and shortly after each reset.
inline constexpr int kAtStart = 0;

struct ChapterRule {
  int chapter;
  int levelNum;  // in the chain, runner levels counted
  Difficulty difficulty;
  int every;  // ticks
  Effect effect;
  std::vector<Condition> when{};  // all must hold
};

// Every rule of the game. Those of one level run in this order.
std::span<const ChapterRule> chapterRules();

// Those of one level, in order.
std::vector<const ChapterRule*> rulesOfLevel(int chapter, int levelNum, Difficulty difficulty);

}  // namespace wz::rule
