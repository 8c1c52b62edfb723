#include <gmock/gmock.h>

#include "characters/character.h"
#include "foundation/common/scrollablePage.h"
#include "game/gameScene.h"
#include "menus.h"
#include "navigation/genericPopup.h"
#include "navigation/navCharacters/navCharacters.h"
#include "navigation/navCharacters/partRows.h"
#include "navigation/navHome/navHome.h"
#include "navigation/navLevels/navLevels.h"
#include "playtest/solve/player.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr Vec2 kOnCastle{halfW, halfH};
constexpr float kRowArrowFromEdge = 72;
constexpr float kRowArrowY = 600;

// The screens keep the props in the order of their row, the level character by their slot.
CharData propsSorted(CharData outfit) {
  std::ranges::sort(outfit.props);
  return outfit;
}

// One child on one computer, from the first start: every castle on easy, then on hard, through the menus and with
// nothing but touches, closing the game now and then and starting it again.
class PlayThrough : public testing::Test {
 protected:
  void TearDown() override {
    close();
    EXPECT_THAT(errors_, IsEmpty());
  }

  Session& session() { return *session_; }
  Hand& hand() { return session_->hand(); }
  Profile& child() { return session_->app().profiles().active(); }

  // Starts the game and waits for the home screen's entrance.
  void open() {
    session_.emplace(SessionDef{.dataFolder = folder_.path()});
    ASSERT_TRUE(reaches(session(), SceneId::home));
    hand().wait(1500ms);
  }

  // As closing the window would; the faults that it saw are kept.
  void close() {
    if (!session_) return;
    session_->quit();
    for (const std::string& error : session_->errors()) errors_.push_back(error);
    session_.reset();
  }

  // The progress as the next start will read it.
  Profile saved() {
    UserProfiles profiles(session().runtime().files(), {session().app().common().settings, session().app().levels(),
                                                        session().runtime().random(), session().runtime().log()});
    profiles.loadProfiles();
    return profiles.active();
  }

  void tap(const DisplayObject& obj, Ms pause = 1100ms) {
    tapOn(session(), obj);
    hand().wait(pause);
  }

  // Home, Play, the characters, the next button and the castle on the page that the levels screen turns to.
  void fromHomeIntoCastle(int chapter) {
    tap(screenOf<NavHome>(session()).playButton(), 0ms);
    ASSERT_TRUE(reaches(session(), SceneId::characters));
    hand().wait(2100ms);
    fromCharactersIntoCastle(chapter);
  }

  void fromCharactersIntoCastle(int chapter) {
    tap(*session().app().navigation().nextButton(), 0ms);
    ASSERT_TRUE(reaches(session(), SceneId::levels));
    hand().wait(1500ms);
    ASSERT_EQ(screenOf<NavLevels>(session()).pager().getCurrIndex(), chapter);
    hand().tap(kOnCastle);
    ASSERT_TRUE(reaches(session(), SceneId::game));
    ASSERT_EQ(session().app().navigation().activeChapterNum(), chapter);
  }

  // The player of the stored solutions, on the game that is on screen.
  Player& player() {
    if (!player_ || !player_->onScreen) player_.emplace(session());
    return player_->player;
  }

  // Out through the chamber's door. The right one leads on to the next castle, which then starts by itself, or after
  // the last castle to the levels screen; the left one to the characters screen.
  void finishChapter(Side door) {
    const int chapter = session().app().navigation().activeChapterNum();
    const Difficulty difficulty = child().gameDifficulty();
    wonBefore_ = wonCounts();
    player().door = door;
    ASSERT_NO_THROW(player().playChapter()) << "chapter " << chapter << " " << toString(difficulty);
    player_.reset();
    // The saved progress names the first castle that is not finished, or says that all are.
    const Profile progress = saved();
    if (chapter < kNumChapters) {
      EXPECT_EQ(progress.puzzleProgress(difficulty), (PuzzleID{chapter + 1, 0}));
    } else {
      EXPECT_TRUE(progress.getAllLevelsUnlocked(difficulty));
    }
    if (door == Side::left) {
      ASSERT_TRUE(reaches(session(), SceneId::characters));
      hand().wait(2100ms);
    } else if (chapter < kNumChapters) {
      ASSERT_TRUE(reaches(session(), SceneId::game));
      ASSERT_EQ(session().app().navigation().activeChapterNum(), chapter + 1);
    } else {
      ASSERT_TRUE(reaches(session(), SceneId::levels));
      hand().wait(1000ms);
    }
  }

  std::map<PartType, int> wonCounts() {
    std::map<PartType, int> counts;
    for (const PartType type : kWearableTypes) counts[type] = child().getWonNum(type);
    return counts;
  }

  // On the characters screen, after a chamber: puts on the newest part of every kind that the dragon gave, leafing
  // through the rows to find it. Answers what the character now wears.
  CharData wearTheGifts() {
    const NavCharacters& screen = screenOf<NavCharacters>(session());
    const Bounds& visible = session().runtime().screen().visible;
    int gifts = 0;
    for (const auto& [type, won] : wonCounts()) {
      gifts += won - wonBefore_[type];
      if (won == wonBefore_[type]) continue;
      const PartGroup& tile = **std::ranges::find_if(
          screen.rows().tiles(), [&](const PartGroup* tile) { return tile->type == type && tile->num == won; });
      for (int taps = 0; taps < 20 && !visible.contains(tile.localToContent()); ++taps) {
        const bool right = tile.localToContent().x > visible.xMax;
        hand().tap({right ? visible.xMax - kRowArrowFromEdge : visible.xMin + kRowArrowFromEdge, kRowArrowY});
        hand().wait(1500ms);
      }
      tap(tile);
      const CharData& worn = child().playChar();
      switch (type) {
        case PartType::bodies:
          EXPECT_EQ(worn.bodies, tile.id);
          break;
        case PartType::hair:
          EXPECT_EQ(worn.hair, tile.id);
          break;
        case PartType::hats:
          EXPECT_EQ(worn.hats, tile.id);
          break;
        default:
          EXPECT_THAT(worn.props, Contains(tile.id));
          break;
      }
    }
    EXPECT_GT(gifts, 0) << "the dragon gave nothing to wear";
    return propsSorted(child().playChar());
  }

  // What the character in the game on screen wears, read off its pictures.
  CharData wornInTheGame() {
    const CharParts& parts = characterOf(session().game()->game()).getBP();
    const auto idOf = [](const Ref<PartSprite>& sprite) {
      return sprite ? std::optional(std::string(sprite->entry.id)) : std::nullopt;
    };
    CharData worn{.bodies = idOf(parts.bodyOval).value_or(""),
                  .hair = idOf(parts.hairOval) ? idOf(parts.hairOval) : idOf(parts.hairBack),
                  .hats = idOf(parts.hatOval)};
    for (const auto& prop :
         {idOf(parts.propsGlasses),
          parts.mouth.fromProps() ? std::optional(std::string(parts.mouth.entry().id)) : std::nullopt,
          idOf(parts.propsNose)}) {
      if (prop) worn.props.push_back(*prop);
    }
    return propsSorted(worn);
  }

  void playPuzzles(int count) {
    for (int puzzle = 0; puzzle < count; ++puzzle) {
      ASSERT_NO_THROW(player().runToPuzzle());
      ASSERT_NO_THROW(player().solvePuzzle());
    }
  }

  // Closes the game a moment after the child has set about the next puzzle, in the middle of a move.
  void closeInTheNextPuzzle() {
    ASSERT_NO_THROW(player().runToPuzzle());
    player().stopsAt = session().runtime().now() + 1000ms;
    try {
      player().solvePuzzle();
      ADD_FAILURE() << "the puzzle was solved before the game was closed";
    } catch (const PlayFailure& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr("time is up"));
    }
    player_.reset();
    close();
  }

 private:
  struct OnScreen {
    explicit OnScreen(Session& session) : onScreen(*session.game()), player(session, std::nullopt) {}
    Ref<GameScene> onScreen;
    Player player;
  };

  ScratchFolder folder_;
  std::optional<Session> session_;
  std::optional<OnScreen> player_;
  std::map<PartType, int> wonBefore_;
  std::vector<std::string> errors_;
};

TEST_F(PlayThrough, OneChildFinishesEveryCastleOnEasyAcceptsHardAndFinishesItToo) {
  // Easy. The first castle's gifts are put on at once, and the game is closed with them on.
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(fromHomeIntoCastle(1));
  ASSERT_NO_FATAL_FAILURE(finishChapter(Side::left));
  const CharData dressed = wearTheGifts();
  close();

  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(fromHomeIntoCastle(2));
  EXPECT_EQ(wornInTheGame(), dressed);
  ASSERT_NO_FATAL_FAILURE(playPuzzles(2));
  close();

  // Between two puzzles of a castle, and in the middle of one.
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(fromHomeIntoCastle(2));
  EXPECT_EQ(child().puzzleLastPlayed(), (PuzzleID{2, 3}));
  ASSERT_NO_FATAL_FAILURE(finishChapter(Side::right));
  ASSERT_NO_FATAL_FAILURE(playPuzzles(3));
  ASSERT_NO_FATAL_FAILURE(closeInTheNextPuzzle());

  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(child().puzzlesSolvedInChapter(3), 3);
  ASSERT_NO_FATAL_FAILURE(fromHomeIntoCastle(3));
  EXPECT_EQ(child().puzzleLastPlayed(), (PuzzleID{3, 4}));
  for (int chapter = 3; chapter <= kNumChapters; ++chapter) ASSERT_NO_FATAL_FAILURE(finishChapter(Side::right));

  // The offer of hard, which starts on its first castle.
  const GenericPopup* offer = screenOf<NavLevels>(session()).completionPopup();
  ASSERT_TRUE(offer && offer->isActive());
  tap(offer->button(GenericPopup::Answer::yes), 2500ms);
  ASSERT_EQ(child().gameDifficulty(), Difficulty::hard);
  hand().tap(kOnCastle);
  ASSERT_TRUE(reaches(session(), SceneId::game));
  EXPECT_EQ(session().app().navigation().activeChapterNum(), 1);

  // Hard. The second castle's gifts are put on too, and the game is closed as the fourth castle opens.
  ASSERT_NO_FATAL_FAILURE(finishChapter(Side::right));
  ASSERT_NO_FATAL_FAILURE(finishChapter(Side::left));
  const CharData redressed = wearTheGifts();
  ASSERT_NO_FATAL_FAILURE(fromCharactersIntoCastle(3));
  EXPECT_EQ(wornInTheGame(), redressed);
  ASSERT_NO_FATAL_FAILURE(finishChapter(Side::right));
  close();

  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(fromHomeIntoCastle(4));
  for (int chapter = 4; chapter <= kNumChapters; ++chapter) ASSERT_NO_FATAL_FAILURE(finishChapter(Side::right));
  EXPECT_EQ(screenOf<NavLevels>(session()).completionPopup(), nullptr) << "both are finished: nothing to offer";

  const Profile finished = saved();
  for (const Difficulty difficulty : kDifficulties) {
    EXPECT_TRUE(finished.getAllLevelsUnlocked(difficulty)) << toString(difficulty);
  }
  EXPECT_EQ(propsSorted(finished.playChar()), redressed);
}

}  // namespace
}  // namespace wz
