#include "playtest/rimWatch.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "game/gameScene.h"
#include "level_engine/block.h"
#include "level_engine/gameContext.h"
#include "playtest/session.h"
#include "runtime/physics/body.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A crate on a ledge beside a hole one cell wide, with `holeRow` as the row under them.
std::string chainOver(std::string_view holeRow, std::string_view piecesRow = "@...C....") {
  return fmt::format(R"(
1 runner
.........
.........
.........
.........
{}
{}
#########

2 runner right
.........
.........
.........
.........
@........
#########
#########
indoors
)",
                     piecesRow, holeRow);
}

const std::string kChain = chainOver("#####.###");

// A piece held in place, as a fault of the physics would hold it.
void plant(Session& session, float pastTheEdge) {
  const CommonLevel& level = session.game()->game().commonLevel();
  Block& crate = *level.findBlock(BlockName::chest);
  const float edge = level.cellToXY({5, 5, 1}).x + kCellSize / 2;
  crate.setPosition({edge + pastTheEdge, crate.y()});
  crate.body()->setLinearDamping(1e6f);
  crate.body()->setAngularDamping(1e6f);
}

TEST(RimWatch, FailsARunInWhichAPieceHangsPastTheEdgeAndPicturesIt) {
  const ScratchFolder folder;
  Session session({.game = GameStart{.chain = kChain}, .faultPictures = folder.path()});
  session.hand().wait(1000ms);
  plant(session, 30);
  session.hand().wait(RimWatch::kLongestHang / 2);
  EXPECT_THAT(session.errors(), IsEmpty());
  session.hand().wait(RimWatch::kLongestHang);
  ASSERT_THAT(session.errors(), ElementsAre(HasSubstr("the chest has lain still")));
  EXPECT_THAT(session.errors().front(), HasSubstr("over a hole, at 5,6 of level 1"));
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) pictures.push_back(entry.path());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_THAT(session.errors().front(), HasSubstr(pictures.front().string()));
  EXPECT_GT(std::filesystem::file_size(pictures.front()), 1000u);

  session.hand().wait(2000ms);
  EXPECT_EQ(session.errors().size(), 1u) << "once for each hang";
}

TEST(RimWatch, LetsAPieceRestShortOfTheEdge) {
  const ScratchFolder folder;
  Session session({.game = GameStart{.chain = kChain}, .faultPictures = folder.path()});
  session.hand().wait(1000ms);
  plant(session, -30);
  session.hand().wait(2000ms);
  EXPECT_THAT(session.errors(), IsEmpty());
}

// The second crate reaches from its own cell beside the hole into it, which is then too narrow for the first to fall
// into.
TEST(RimWatch, LetsAPieceLieAcrossAGapNarrowerThanItself) {
  const std::string chain = chainOver("#####.C..");
  const ScratchFolder folder;
  Session session({.game = GameStart{.chain = chain}, .faultPictures = folder.path()});
  session.hand().wait(1000ms);
  const CommonLevel& level = session.game()->game().commonLevel();
  for (Block* below : level.getBlockTypeAt({6, 7, 1})) {
    if (below->myName != BlockName::chest) continue;
    below->setPosition({level.cellToXY({6, 7, 1}).x - kCellSize / 2 + 5, below->y()});
    below->body()->setLinearDamping(1e6f);
  }
  plant(session, 30);
  session.hand().wait(2000ms);
  EXPECT_THAT(session.errors(), IsEmpty());
}

// A gear that the finger drags against the crate holds it as firmly as the finger would; let go, it no longer does.
TEST(RimWatch, LetsAPieceHangWhileTheFingerDragsAnotherAgainstIt) {
  const std::string chain = chainOver("#####.###", "@...C.O..");
  const ScratchFolder folder;
  Session session({.game = GameStart{.chain = chain}, .faultPictures = folder.path()});
  session.hand().wait(1000ms);
  plant(session, kCellSize / 2);
  const Block& gear = *session.game()->game().commonLevel().findBlock(BlockName::gear);
  const Vec2 from = gear.localToContent();
  const Vec2 to = from - Vec2{kCellSize / 2, 0};
  session.hand().press(from);
  session.hand().slide(from, to, 300ms);
  session.hand().wait(2000ms);
  EXPECT_THAT(session.errors(), IsEmpty());
  session.hand().lift(to);
  session.hand().wait(2000ms);
  EXPECT_THAT(session.errors(), ElementsAre(HasSubstr("the chest has lain still")));
}

}  // namespace
}  // namespace wz
