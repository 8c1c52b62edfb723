#include "playtest/gallery/views.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/gameScene.h"
#include "game/resetButton.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/levelGroup.h"
#include "navigation/cornerButtons.h"
#include "playtest/solve/player.h"
#include "puzzles/model/board.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/render/pixels.h"

namespace wz {
namespace {

constexpr Ms kTimeToFrame = 2500ms;  // as the gallery waits: the camera arrives and the sun beam fades in
constexpr int kTicksBetweenLooks = 10;
// Of the character's pixels, so many may lie under a dragon in front of the chain.
constexpr float kMostHidden = 0.75f;
// Of a thing's box, so much may lie under a corner button; the buttons' boxes hold a margin of their own.
constexpr float kMostUnderButton = 0.15f;
// Of a puzzle's cell where something may stand, so much may lie under the picture of a tower of another level.
constexpr float kMostRoofOverCell = 0.3f;
// So much of a sun beam must be on the screen for a child to follow it, at the least.
constexpr float kLeastBeamShown = 0.5f * kCellSize;

bool differs(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 24;
}

float overlapArea(const Bounds& a, const Bounds& b) {
  const Bounds both = a.within(b);
  return both.width() > 0 && both.height() > 0 ? both.width() * both.height() : 0;
}

bool anyVisible(const Group& group) {
  for (int i = 0; i < group.numChildren(); ++i) {
    if (group.child(i).isVisible()) return true;
  }
  return false;
}

// What the child must see and touch in a puzzle.
bool isNeeded(const Block& block) {
  switch (block.myName) {
    case BlockName::chest:
    case BlockName::gear:
    case BlockName::harp:
    case BlockName::mirror:
    case BlockName::potion:
    case BlockName::key:
    case BlockName::gate:
    case BlockName::lever:
    case BlockName::nail:
    case BlockName::character:
      return true;
    default:
      return false;
  }
}

class Looker {
 public:
  Looker(Session& session, std::string shots)
      : session_(session), game_(session.game()->game()), level_(game_.commonLevel()), shots_(std::move(shots)) {}

  // Every few ticks: how much of the character a dragon in front of the chain hides.
  void lookForDragons() {
    if (++ticks_ % kTicksBetweenLooks != 0) return;
    Group& dragons = game_.chapterGr().frontDragons;
    LevelCharacter& character = game_.charGr();
    // In the final chamber the dragon bends down over the character to eat the sweets around it: that is its feast.
    if (level_.inLastLevel() || !anyVisible(dragons) || !character.isVisible()) return;

    OffscreenRenderer& renderer = session_.renderer();
    const Pixels all = renderer.screenshot(session_.runtime());
    dragons.setVisible(false);
    const Pixels noDragon = renderer.screenshot(session_.runtime());
    character.setVisible(false);
    const Pixels neither = renderer.screenshot(session_.runtime());
    character.setVisible(true);
    dragons.setVisible(true);

    int shown = 0;
    int hidden = 0;
    for (int y = 0; y < all.height(); ++y) {
      for (int x = 0; x < all.width(); ++x) {
        if (!differs(noDragon.at(x, y), neither.at(x, y))) continue;
        ++shown;
        hidden += differs(all.at(x, y), noDragon.at(x, y));
      }
    }
    if (shown == 0) return;
    const float fraction = static_cast<float>(hidden) / static_cast<float>(shown);
    const Cell& cell = character.cell;
    if (fraction > kMostHidden) {
      float& worst = hiddenAt_[{cell.levelNum, cell.row * 100 + cell.column}];
      if (fraction > worst) save(all, fmt::format("level{:02}-{}-{}-dragon", cell.levelNum, cell.row, cell.column));
      worst = std::max(worst, fraction);
    }
  }

  // Once the camera has framed a puzzle.
  void lookAtPuzzle() {
    const GameScene& scene = *session_.game();
    std::vector<std::pair<std::string, Bounds>> buttons = {{"reset button", scene.resetButton().contentBounds()}};
    if (const BackButton* back = session_.app().navigation().backButton(); back && back->isVisible()) {
      buttons.emplace_back("back button", back->contentBounds());
    }
    const LevelTable& table = level_.activeTable();
    std::vector<const Block*> needed = {&game_.charGr()};
    for (int row = 1; row <= table.numRows; ++row) {
      for (int column = 1; column <= table.numColumns; ++column) {
        for (const Block* block : level_.levelMatrix.at(row, column)) {
          if (block != needed.front() && isNeeded(*block)) needed.push_back(block);
        }
      }
    }
    for (const Block* block : needed) {
      const Bounds box = level_.screenBounds(*block);
      for (const auto& [name, button] : buttons) {
        if (overlapArea(box, button) > kMostUnderButton * box.width() * box.height()) {
          note(fmt::format("the {} at {},{} lies under the {}", toString(block->myName), block->cell.row,
                           block->cell.column, name));
        }
      }
    }

    lookForRoofs();

    if (const Group* beams = game_.levelGr(level_.activeLevelNum).beamsGr.get(); beams && table.sun) {
      const Bounds shown = beams->contentBounds().within(session_.runtime().screen().visible);
      if (shown.width() <= 0 || shown.height() < kLeastBeamShown) {
        note(fmt::format("the sun beam over column {} is not to be seen", table.sun->column));
      }
    }
  }

  // The towers of the other levels on show, whose roofs may reach into a puzzle.
  void lookForRoofs() {
    const LevelTable& table = level_.activeTable();
    const ChapterGroup& chapter = game_.chapterGr();
    const auto cellBox = [&](int row, int column) {
      const Vec2 centre = level_.cellToXY({row, column, level_.activeLevelNum});
      const Vec2 half{kCellSize / 2, kCellSize / 2};
      const Vec2 from = chapter.localToContent(centre - half);
      const Vec2 to = chapter.localToContent(centre + half);
      return Bounds{from.x, from.y, to.x, to.y};
    };
    // Masonry, and the open cells above it, where things stand; not the sky.
    const puzzles::Spots masonry = puzzles::Board::of(table).masonry;
    const puzzles::Spots grounds = masonry | (~masonry & puzzles::shifted(masonry, puzzles::Dir::up));
    std::optional<Pixels> all;
    const auto lookAt = [&](const Group& group, int levelNum) {
      for (int i = 0; i < group.numChildren(); ++i) {
        auto* block = dynamic_cast<Block*>(&group.child(i));
        if (!block || block->myName != BlockName::ornamentSolid || !block->isVisible()) continue;
        const Bounds drawn = block->contentBounds();
        std::optional<Pixels> without;
        for (int row = 1; row <= table.numRows; ++row) {
          for (int column = 1; column <= std::min(table.numColumns, kMaxColumns); ++column) {
            if (!puzzles::has(grounds, puzzles::spotAt(row, column))) continue;
            const Bounds box = cellBox(row, column);
            if (overlapArea(drawn, box) <= kMostRoofOverCell * box.width() * box.height()) continue;
            // Its box is larger than its picture: count what it draws.
            if (!all) all = session_.renderer().screenshot(session_.runtime());
            if (!without) {
              block->setVisible(false);
              without = session_.renderer().screenshot(session_.runtime());
              block->setVisible(true);
            }
            if (coveredPart(*all, *without, box) > kMostRoofOverCell) {
              note(fmt::format("a tower of level {} at {},{} is drawn over {},{}", levelNum, block->cell.row,
                               block->cell.column, row, column));
            }
          }
        }
      }
    };
    for (int levelNum = 1; levelNum <= level_.numLevels(); ++levelNum) {
      const LevelGroup& group = chapter.levelGr(levelNum);
      if (levelNum == level_.activeLevelNum || !group.isVisible()) continue;
      lookAt(group, levelNum);
      if (group.dummyGr) lookAt(*group.dummyGr, levelNum);
    }
  }

  // Of a box in content units, the part where two pictures of the screen differ.
  float coveredPart(const Pixels& with, const Pixels& without, const Bounds& box) const {
    const Bounds& visible = session_.runtime().screen().visible;
    const auto toPixels = [&](float value, float from, float size, int pixels) {
      return std::clamp(static_cast<int>((value - from) / size * static_cast<float>(pixels)), 0, pixels);
    };
    const int x0 = toPixels(box.xMin, visible.xMin, visible.width(), with.width());
    const int x1 = toPixels(box.xMax, visible.xMin, visible.width(), with.width());
    const int y0 = toPixels(box.yMin, visible.yMin, visible.height(), with.height());
    const int y1 = toPixels(box.yMax, visible.yMin, visible.height(), with.height());
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) changed += differs(with.at(x, y), without.at(x, y));
    }
    const int area = (x1 - x0) * (y1 - y0);
    return area > 0 ? static_cast<float>(changed) / static_cast<float>(area) : 0;
  }

  std::vector<std::string> findings() {
    for (const auto& [where, fraction] : hiddenAt_) {
      const auto [levelNum, cell] = where;
      found_.push_back(fmt::format("level {}: a dragon in front hides {:.0f}% of the character at {},{}", levelNum,
                                   fraction * 100, cell / 100, cell % 100));
    }
    return found_;
  }

 private:
  void note(const std::string& what) {
    const std::string line = fmt::format("level {}: {}", level_.activeLevelNum, what);
    if (!seen_.insert(line).second) return;
    found_.push_back(line);
    if (!seen_.insert(std::to_string(level_.activeLevelNum)).second) return;
    save(session_.renderer().screenshot(session_.runtime()), fmt::format("level{:02}", level_.activeLevelNum));
  }

  void save(const Pixels& picture, const std::string& name) const {
    if (!shots_.empty()) savePng(picture, fmt::format("{}-{}.png", shots_, name));
  }

  Session& session_;
  GameContext& game_;
  CommonLevel& level_;
  std::string shots_;
  std::int64_t ticks_ = 0;
  std::map<std::pair<int, int>, float> hiddenAt_;
  std::set<std::string> seen_;
  std::vector<std::string> found_;
};

}  // namespace

std::vector<std::string> misleadingViews(const SessionDef& def, const std::string& shots) {
  Session session(def);
  if (!session.game()) return {"no game is running"};
  Looker looker(session, shots);
  const CommonLevel& level = session.game()->game().commonLevel();
  const Handle listener = session.runtime().onFrame(*session.game(), [&] { looker.lookForDragons(); });

  std::vector<std::string> findings;
  try {
    Player player(session, std::nullopt);
    for (player.runToPuzzle(); !level.inLastLevel(); player.runToPuzzle()) {
      session.hand().wait(kTimeToFrame);
      looker.lookAtPuzzle();
      player.solvePuzzle();
    }
    player.playChapter();
  } catch (const PlayFailure& failure) {
    findings.emplace_back(failure.what());
  }
  for (std::string& line : looker.findings()) findings.push_back(std::move(line));
  return findings;
}

}  // namespace wz
