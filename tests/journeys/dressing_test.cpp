/*
 * Dresses characters by taps and drags on the characters screen, and checks three things against
 * each other: the saved player data, the parts worn by the selected character and the look of the
 * tiles in the rows. A worn part's tile is faded and returns to full strength when the part comes
 * off. Helpers find everything anew through the current screen, since restart() and a visit to the
 * game replace it. The later tests turn to the drawer, which holds the characters, and to adding,
 * selecting and deleting them.
 */
#include "characters/character.h"
#include "foundation/common/toastMessage.h"
#include "game/gameScene.h"
#include "menuVisit.h"
#include "navigation/navCharacters/characterPanel.h"
#include "navigation/navCharacters/navCharacters.h"
#include "navigation/navCharacters/partRows.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kStrip{500, 1350};
constexpr Vec2 kAboveDrawer{1024, 120};
constexpr Vec2 kAddButton{884, 1366};
constexpr Vec2 kBin{1164, 1366};
constexpr Vec2 kDrawerLeftArrow{150, 826};
constexpr Vec2 kRowsRightArrow{1976, 600};
constexpr Vec2 kBetweenCharacters{1690, 660};

class Dressing : public MenuVisit<NavCharacters, SceneId::characters> {
 protected:
  const CharacterGrid& grid() { return screen().panel().grid(); }
  bool drawerIsOpen() { return screen().panel().isOpen(); }
  CharParts& worn() { return grid().selected().getBP(); }
  Vec2 character() { return grid().selected().localToContent(); }

  // By its place in the row, from 1.
  PartGroup& tile(PartType type, int num) {
    // The result is used without a check, so the type and number must belong to an existing tile.
    return **std::ranges::find_if(screen().rows().tiles(),
                                  [=](const PartGroup* tile) { return tile->type == type && tile->num == num; });
  }

  void drag(Vec2 from, Vec2 to) {
    hand().drag(from, to, 1000ms);
    hand().wait(500ms);
  }

  // The first tap opens the drawer, so it must be closed beforehand. Adding a character closes it
  // again, which lets calls follow one another.
  void addCharacter() {
    tap(kStrip, 600ms);
    tap(kAddButton, 1500ms);
  }

  // From the characters screen into the game at the middle castle, and back.
  void enterGame() {
    tap(*navigation().nextButton());
    ASSERT_TRUE(arrivesOn(SceneId::levels));
    hand().wait(1500ms);
    tap(Vec2{halfW, halfH});
    ASSERT_TRUE(arrivesOn(SceneId::game));
  }
  void leaveGame() {
    escape();
    ASSERT_TRUE(arrivesOn(SceneId::levels));
    hand().wait(500ms);
    escape();
    ASSERT_TRUE(arrivesOn(SceneId::characters));
    hand().wait(1000ms);
  }

  // Counts the parts that are on the screen but are not tiles of the rows. It is 0 at rest and 1
  // while a dragged copy is under way.
  int looseCopies() { return static_cast<int>(allBelow<PartGroup>(screen()).size() - screen().rows().tiles().size()); }
};

TEST_F(Dressing, TheOutfitIsWornInTheLevelAndSurvivesClosingTheWindow) {
  // Kept as strings, because the tiles do not live through the visit to the game and the restart.
  const std::string hair = tile(PartType::hair, 1).id;
  const std::string hat = tile(PartType::hats, 3).id;
  tap(tile(PartType::hair, 1));
  drag(tile(PartType::hats, 3).localToContent(), character());

  // A failed ASSERT in a helper ends only the helper, so this wrapper is needed to end the test
  // too.
  ASSERT_NO_FATAL_FAILURE(enterGame());
  const CharParts& playing = characterOf(session().game()->game()).getBP();
  ASSERT_TRUE(playing.hatOval && (playing.hairOval || playing.hairBack));
  EXPECT_EQ(playing.hatOval->entry.id, hat);

  ASSERT_NO_FATAL_FAILURE(leaveGame());
  tap(tile(PartType::props, 1));
  const std::string prop = tile(PartType::props, 1).id;

  restart();
  EXPECT_EQ(player().playChar(), (CharData{std::string(kDefaultBody), hair, hat, {prop}}));
  EXPECT_EQ(worn().hatOval->entry.id, hat);
}

// A game left while the character was trapped leaves the characters unable to cheer up, until the next game begins.
TEST_F(Dressing, TheCharactersFeelTheLastGamesTrap) {
  const auto cheersUp = [&] {
    CharacterAnims& anims = grid().selected().anims();
    // A positive mood may turn out as some other feeling, so one try proves nothing. Fifty tries
    // without a happy one count as being unable to cheer up.
    for (int i = 0; i < 50; ++i) {
      anims.animating = false;
      anims.beInMood(Mood::positive);
      if (*anims.feeling == Feeling::happy || *anims.feeling == Feeling::superHappy) return true;
    }
    return false;
  };
  const auto playAndLeave = [&](bool trapped) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    if (trapped) session().game()->game().commonLevel().setTrapped(true);
    ASSERT_NO_FATAL_FAILURE(leaveGame());
  };
  EXPECT_TRUE(cheersUp());
  playAndLeave(true);
  EXPECT_FALSE(cheersUp());
  playAndLeave(false);
  EXPECT_TRUE(cheersUp());
}

TEST_F(Dressing, TapsPutPartsOnAndTakeThemOffButABodyStays) {
  PartGroup& hat = tile(PartType::hats, 1);
  PartGroup& otherHat = tile(PartType::hats, 2);
  // Picks a body other than the default one the character already wears, since otherwise the taps
  // below could not show a change.
  PartGroup& body = tile(PartType::bodies, tile(PartType::bodies, 1).id == kDefaultBody ? 2 : 1);

  tap(hat);
  tap(otherHat);
  EXPECT_EQ(player().playChar().hats, otherHat.id);
  EXPECT_EQ(worn().hatOval->entry.id, otherHat.id);
  EXPECT_EQ(hat.alpha(), 1);
  EXPECT_LT(otherHat.alpha(), 0.2f);

  // A second tap on a worn hat takes it off, whereas the second tap on the body below must change
  // nothing.
  tap(otherHat);
  EXPECT_FALSE(player().playChar().hats);
  EXPECT_FALSE(worn().hatOval);

  tap(body);
  tap(body);
  EXPECT_EQ(player().playChar().bodies, body.id);
  EXPECT_EQ(worn().bodyOval->entry.id, body.id);
}

TEST_F(Dressing, APropReplacesOnlyTheOneInItsSlotAndEachCanBeDraggedOff) {
  // Unlocks every prop. The restart is needed for the rows to be built with them.
  player().setWonNum(PartType::props, static_cast<int>(partIds(PartType::props).size()));
  restart();

  std::map<PropSlot, std::string> latest;
  for (int num = 1; num <= player().getWonNum(PartType::props); ++num) {
    // The rows show five tiles at a time, so the page is turned before numbers 6, 11 and so on.
    if (num > 1 && num % 5 == 1) tap(kRowsRightArrow);
    tap(tile(PartType::props, num), 100ms);
    // A later prop overwrites an earlier one of the same slot, so the map holds what should be
    // worn after each tap.
    latest[*tile(PartType::props, num).propSub] = tile(PartType::props, num).id;
    ASSERT_EQ(player().playChar().props.size(), latest.size());
    for (const auto& [slot, id] : latest) ASSERT_THAT(player().playChar().props, testing::Contains(id));
  }

  // From the front to the back, since they overlap.
  drag(worn().propsNose->localToContent(), {400, 1300});
  drag(worn().propsGlasses->localToContent(), {400, 1300});
  EXPECT_THAT(player().playChar().props, ElementsAre(latest[PropSlot::mouth]));
  drag(worn().mouth.localToContent(), {400, 1300});
  EXPECT_THAT(player().playChar().props, IsEmpty());
  // The mouth is a part of the character itself, so taking the prop off must bring back the plain
  // one and not leave a gap.
  EXPECT_FALSE(worn().mouth.fromProps());
  EXPECT_EQ(worn().mouth.alpha(), 1) << "the plain mouth must show";
}

TEST_F(Dressing, ADragCountsOnlyWhenItEndsInTheRightPlace) {
  PartGroup& hat = tile(PartType::hats, 1);
  // One miss ends 260 above the character and the other 330 to its right. Both must leave the tile
  // as it was.
  for (const Vec2 miss : {Vec2{0, -260}, Vec2{330, 0}}) {
    drag(hat.localToContent(), character() + miss);
    EXPECT_FALSE(player().playChar().hats);
    EXPECT_EQ(hat.alpha(), 1);
  }
  drag(hat.localToContent(), character());
  ASSERT_EQ(player().playChar().hats, hat.id);

  const Vec2 onHead = worn().hatOval->localToContent();
  // Letting go 150 from its place puts the hat back on, and 400 away takes it off.
  drag(onHead, onHead + Vec2{150, 0});
  ASSERT_EQ(player().playChar().hats, hat.id);
  EXPECT_EQ(worn().hatOval->alpha(), 1);

  drag(onHead, onHead + Vec2{400, 0});
  EXPECT_FALSE(player().playChar().hats);
  EXPECT_EQ(hat.alpha(), 1);
  EXPECT_EQ(looseCopies(), 0);
}

TEST_F(Dressing, ASecondFingerNeverStrandsADraggedCopy) {
  constexpr int kDragger = 1;
  tap(tile(PartType::hats, 1));
  const Vec2 onHead = worn().hatOval->localToContent();
  hand().press(onHead, kDragger);
  hand().slide(onHead, {400, 1300}, 200ms, kDragger);
  EXPECT_EQ(looseCopies(), 1);
  // The other finger changes the hat while the first still holds the old one. Lifting must then
  // neither take off the new hat nor leave the copy behind.
  tap(tile(PartType::hats, 2));
  hand().lift({400, 1300}, kDragger);
  EXPECT_EQ(player().playChar().hats, tile(PartType::hats, 2).id);
  EXPECT_EQ(looseCopies(), 0);

  const Vec2 hair = tile(PartType::hair, 1).localToContent();
  hand().press(hair, kDragger);
  hand().slide(hair, character(), 200ms, kDragger);
  // Opening the drawer ends the drag, so lifting over the character puts nothing on.
  tap(kStrip);
  hand().lift(character(), kDragger);
  EXPECT_TRUE(drawerIsOpen());
  EXPECT_FALSE(player().playChar().hair);
  EXPECT_EQ(looseCopies(), 0);
}

TEST_F(Dressing, ALockedPartAnswersWithTheToastAndCannotBeWorn) {
  PartGroup& locked = tile(PartType::hats, player().getWonNum(PartType::hats) + 1);
  // The division rounds up to the tile's page: number 5 gives 9 / 5 = 1 and no tap, number 6 gives
  // 10 / 5 = 2 and one tap.
  for (int page = 1; page < (locked.num + 4) / 5; ++page) tap(kRowsRightArrow);

  tap(locked, 100ms);
  // Looked at 100 ms after the tap, while the tile is still swollen.
  EXPECT_GT(locked.xScale(), 1.1f);
  hand().wait(500ms);
  EXPECT_TRUE(screen().toast().shown());
  EXPECT_GT(screen().toast().y(), 0);

  drag(locked.localToContent(), character());
  EXPECT_EQ(player().playChar(), getSimpleChar());
}

TEST_F(Dressing, TheDrawerOpensAndClosesEveryWay) {
  // A pull of 60 is too short to open the drawer, and one of 200 is enough.
  drag(kStrip, kStrip - Vec2{0, 60});
  EXPECT_FALSE(drawerIsOpen());
  const float closedY = screen().panel().y();
  EXPECT_EQ(closedY, 1536 - 430);

  drag(kStrip, kStrip - Vec2{0, 200});
  EXPECT_TRUE(drawerIsOpen());
  tap(kAboveDrawer);
  EXPECT_FALSE(drawerIsOpen());

  tap(character());
  EXPECT_TRUE(drawerIsOpen());
  tap(character());
  EXPECT_FALSE(drawerIsOpen());

  tap(kStrip);
  escape();
  EXPECT_FALSE(drawerIsOpen());
  EXPECT_TRUE(isOn(SceneId::characters));
  EXPECT_EQ(screen().panel().y(), closedY);
  escape();
  EXPECT_TRUE(arrivesOn(SceneId::home));
}

TEST_F(Dressing, EachCharacterKeepsItsOutfitAndTheSelectionSurvivesDeleting) {
  const std::string hat = tile(PartType::hats, 1).id;
  addCharacter();
  addCharacter();
  // With the first character and two added ones, the hat goes to number 3. The fourth must start
  // without it.
  tap(tile(PartType::hats, 1));
  addCharacter();
  EXPECT_EQ(player().playCharNum(), 4);
  EXPECT_EQ(tile(PartType::hats, 1).alpha(), 1);

  tap(kStrip);
  tap(grid().character(3));
  EXPECT_FALSE(drawerIsOpen());
  EXPECT_LT(tile(PartType::hats, 1).alpha(), 0.2f);

  tap(kStrip);
  tap(kBin);
  tap(grid().character(1), 200ms);
  tap(grid().character(3));  // too soon after the first
  EXPECT_EQ(player().chars().size(), 3u);
  // Deleting number 1 moves the selected character from 3 to 2, and the number must follow it so
  // that the hat stays with its owner.
  EXPECT_EQ(player().playCharNum(), 2);
  EXPECT_EQ(worn().hatOval->entry.id, hat);

  restart();
  EXPECT_EQ(player().playChar().hats, hat);
  tap(kStrip);
  tap(kBin);
  tap(grid().character(2));
  EXPECT_EQ(player().playChar(), getSimpleChar()) << "the next one takes its place";
  // Number 2 is now the last in the row, so no other can take its place and the selection falls
  // back to 1.
  tap(grid().character(2));
  EXPECT_EQ(player().playCharNum(), 1);

  tap(kBin);
  tap(grid().character(1));
  EXPECT_EQ(player().chars().size(), 1u) << "the last one stays";
  EXPECT_FALSE(drawerIsOpen());
}

TEST_F(Dressing, TheDrawerHoldsSixtyOnFourPages) {
  // Starts at 2 because a new player already has one character.
  for (int count = 2; count <= 60; ++count) {
    addCharacter();
    ASSERT_EQ(player().playCharNum(), count);
    ASSERT_FALSE(drawerIsOpen());
    ASSERT_NEAR(character().x, 1024, 1);
  }
  // The sixty-first is refused, and the restart shows that none was saved either.
  addCharacter();
  restart();
  ASSERT_EQ(player().chars().size(), 60u);

  tap(kStrip);
  EXPECT_EQ(grid().currPage(), 4);
  tap(kDrawerLeftArrow, 2000ms);
  EXPECT_EQ(grid().currPage(), 3);
  const auto swipe = [this](float distance, Ms time) {
    hand().drag(kBetweenCharacters, kBetweenCharacters - Vec2{distance, 0}, time);
    hand().wait(2000ms);
  };
  swipe(250, 1000ms);
  EXPECT_EQ(grid().currPage(), 3) << "a slow swipe must go farther";
  // The same distance as before in 165 ms instead of 1000 ms, so here the speed turns the page.
  swipe(250, 165ms);
  EXPECT_EQ(grid().currPage(), 4);

  tap(kBin);
  // Page four holds numbers 46 to 60. Each deletion moves the rest up, so the next one is again
  // number 46. The pause of 600 ms keeps a tap from coming too soon after the last.
  for (int i = 0; i < 15; ++i) tap(grid().character(46), 600ms);
  hand().wait(2000ms);
  EXPECT_EQ(grid().currPage(), 3) << "an emptied page goes";
  EXPECT_EQ(player().playCharNum(), 45);
  tap(kAddButton, 1500ms);
  EXPECT_EQ(player().chars().size(), 46u);
}

}  // namespace
}  // namespace wz
