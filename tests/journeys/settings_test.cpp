/*
 * Works the settings screen with touches and keys at fixed positions, and reads the outcome from
 * the profiles, the list of players and the popups. Most positions hold only with the page at its
 * top or at its end, so a test scrolls there before it taps. Added players become the active one,
 * which is why names and choices can be set right after adding. Restarting on the same data folder
 * shows what was saved.
 */
#include "grownUp.h"
#include "menuVisit.h"
#include "misc/parentLock/lockPanel.h"
#include "runtime/input/input.h"
#include "runtime/text/text.h"
#include "settings_screens/dropdown_users.h"
#include "settings_screens/navSettings.h"
#include "settings_screens/popups.h"

namespace wz {
namespace {

using testing::ElementsAre;

// With the page at its top.
constexpr Vec2 kName{900, 587};
constexpr Vec2 kListArrow{1400, 587};
constexpr Vec2 kAdd{1724, 587};
constexpr Vec2 kHard{1000, 1255};
// With the page at its end.
constexpr Vec2 kMusic{1000, 851};
constexpr Vec2 kSoundNote{1900, 1070};
constexpr Vec2 kBin{1007, 1292};

constexpr Vec2 kOutsidePopups{100, 800};
constexpr Vec2 kLockExit{1504, 268};

class Players : public MenuVisit<NavSettings, SceneId::settings> {
 protected:
  bool lockIsOpen() { return navigation().parentLock.isOpen(); }
  bool isEditing() { return session().runtime().input().isTyping(); }
  std::vector<int> slots() { return profiles().getAvailableProfileIDs(); }

  // A positive distance drags downwards and brings the top into view: 900 goes from y 318 to 1218.
  // The wait lets the page come to rest before the next tap.
  void scroll(float distance) {
    hand().drag({200, 768 - distance / 2}, {200, 768 + distance / 2}, 500ms);
    hand().wait(2000ms);
  }
  void scrollToTop() { scroll(900); }
  void scrollToEnd() { scroll(-900); }

  // Needs the page at its top, where the arrow is.
  void switchTo(int id) {
    tap(kListArrow);
    tap(screen().picker().pill(id));
  }

  // A name cannot be emptied, so its first letter goes last.
  void rename(const std::string& name) {
    tap(kName);
    hand().key(Key::end);
    // For "Player 1" and the new name "Ida", the field goes from "P" to "PIda" to "Ida". The new
    // name must leave room for that one letter.
    for (int i = 0; i < kMaxNameCharacters; ++i) hand().key(Key::deleteBack);
    hand().type(name);
    hand().key(Key::home);
    hand().key(Key::deleteForward);
    hand().key(Key::enter);
  }

  // From the page's end.
  void openLock() {
    tap(kBin);
    ASSERT_TRUE(screen().confirmPopup());
    tap(screen().confirmPopup()->confirmButton());
    ASSERT_TRUE(lockIsOpen());
  }
};

TEST_F(Players, SixPlayersKeepTheirOwnNamesChoicesAndProgress) {
  // The first of these goes to player 2, so a name's index is its player's id less 2.
  const std::vector<std::string> names{"Ida", "Жора", "さくら", "मीरा", "Zoë"};
  player().setPuzzleProgress({1, 1});
  for (const std::string& name : names) {
    tap(kAdd);
    rename(name);
  }
  // Six players are there already, so this tap adds none.
  tap(kAdd);
  EXPECT_THAT(slots(), ElementsAre(1, 2, 3, 4, 5, 6));

  switchTo(2);
  tap(kHard);
  switchTo(4);
  scrollToEnd();
  tap(kMusic);
  scrollToTop();
  switchTo(3);
  scrollToEnd();
  // Player 3 is active and is the one deleted, after which player 2 is active.
  openLock();
  passLock(session());
  EXPECT_EQ(player().id(), 2);
  escape();
  EXPECT_TRUE(arrivesOn(SceneId::home));

  restart();
  // The others keep their ids when slot 3 falls empty, so player 4 still answers to names[2].
  ASSERT_THAT(slots(), ElementsAre(1, 2, 4, 5, 6));
  EXPECT_EQ(player().id(), 2);
  for (const int id : slots()) {
    const Profile& each = *profiles().find(id);
    EXPECT_EQ(each.name(), id == 1 ? "Player 1" : names[id - 2]);
    EXPECT_EQ(each.gameDifficulty(), id == 2 ? Difficulty::hard : Difficulty::easy) << id;
    EXPECT_EQ(each.musicEnabled(), id != 4) << id;
    EXPECT_EQ(each.puzzlesSolvedInChapter(1, Difficulty::easy), id == 1 ? 1 : 0) << id;
  }
}

TEST_F(Players, TouchingAFadingPillEndsTheEditBeforeThePlayerChanges) {
  tap(kAdd);
  tap(kListArrow);
  const Vec2 fadingPill = screen().picker().pill(1).localToContent();
  // Finger 1 stays on the name of player 2 while another finger taps the pill. The touch closes
  // the list and starts the edit that takes the "x".
  hand().press(kName, 1);
  hand().type("x");
  hand().tap(fadingPill);
  hand().lift(kName, 1);
  ASSERT_EQ(player().id(), 1);

  // No edit is open any more, so the "y" must reach neither name.
  hand().type("y");
  hand().key(Key::enter);
  EXPECT_EQ(profiles().find(1)->name(), "Player 1");
  EXPECT_EQ(profiles().find(2)->name(), "Player 2x");
}

TEST_F(Players, ANameAlwaysFitsAndIsKeptHoweverTheEditEnds) {
  tap(kName);
  for (int i = 0; i < 40; ++i) hand().type("W");
  escape();
  EXPECT_TRUE(isOn(SceneId::settings)) << "the field hears the key first";
  EXPECT_FALSE(isEditing());
  EXPECT_THAT(player().name(), testing::StartsWith("Player 1WW"));
  EXPECT_LE(screen().picker().pill(1).asGroup()->child(1).width(), 600);

  rename("i");
  tap(kName);
  for (int i = 0; i < 40; ++i) hand().type("í");
  scrollToEnd();
  EXPECT_FALSE(isEditing());
  // One byte for the "i" and two for each of fifteen letters make 31; one more letter would make
  // 33.
  EXPECT_EQ(player().name().size(), 31u) << "the sixteenth would be cut in half";

  scrollToTop();
  rename("Mo");
  tap(kName);
  hand().type("mo");
  // The game is closed with the edit still open, and what was typed must be saved.
  restart();
  EXPECT_EQ(player().name(), "Momo");
}

TEST_F(Players, TheTapThatClosesTheListChangesNothingElse) {
  tap(kAdd);
  tap(kListArrow);
  // With the list open, this touch only closes it; the same touch sets hard at the end of the
  // test.
  tap(kHard);
  EXPECT_EQ(screen().picker().pill(1).alpha(), 0);
  EXPECT_EQ(player().gameDifficulty(), Difficulty::easy);

  // The list is still fully shown after 3.5 seconds and gone after 5.
  tap(kListArrow, 3500ms);
  EXPECT_EQ(screen().picker().pill(1).alpha(), 1);
  hand().wait(1500ms);
  EXPECT_EQ(screen().picker().pill(1).alpha(), 0) << "it closes by itself";
  tap(kHard);
  EXPECT_EQ(player().gameDifficulty(), Difficulty::hard);
}

TEST_F(Players, OnlyALongHoldOfTheNamedDigitPassesTheLock) {
  // A second player is needed, as the bin does nothing for the last one.
  tap(kAdd);
  scrollToEnd();
  // Each way starts from a freshly opened lock and must end with it closed and both players kept.
  const std::map<std::string, Callback> refusals{
      {"a wrong digit, held", [this] { hand().hold(wrongDigit(session()), 4000ms); }},
      {"its cross", [this] { hand().tap(kLockExit); }},
      {"a touch outside", [this] { hand().tap(kOutsidePopups); }},
      {"escape", [this] { hand().key(Key::back); }},
      {"short holds that add up",
       [this] {
         // Together these last 7.5 seconds, but each lift starts the count again.
         for (int i = 0; i < 3; ++i) hand().hold(namedDigit(session()), 2500ms);
         hand().wait(4000ms);
         EXPECT_TRUE(lockIsOpen());
         hand().key(Key::back);
       }},
      {"a wrong digit, then the right one",
       [this] {
         // The wrong digit stays pressed by finger 1 during the whole hold of the right one.
         hand().press(wrongDigit(session()), 1);
         hand().hold(namedDigit(session()), 4000ms);
         hand().lift({}, 1);
       }},
      {"an exit as it closes",
       [this] {
         // The key comes just as the full hold is up, and must still save the player.
         hand().hold(namedDigit(session()), LockPanel::kHoldTime);
         hand().key(Key::back);
       }},
  };
  for (const auto& [way, refuse] : refusals) {
    openLock();
    refuse();
    hand().wait(1000ms);
    EXPECT_FALSE(lockIsOpen()) << way;
    EXPECT_TRUE(isOn(SceneId::settings)) << way;
    // Stops at once, since the later ways need both players.
    ASSERT_THAT(slots(), ElementsAre(1, 2)) << way;
  }

  openLock();
  // The digit is asked for without a numeral.
  EXPECT_THAT(navigation().parentLock.panel()->instruction().text(), testing::Not(testing::ContainsRegex("[0-9]")));
  passLock(session());
  EXPECT_THAT(slots(), ElementsAre(1));
  tap(kBin);
  EXPECT_FALSE(screen().confirmPopup()) << "the last player stays";
}

TEST_F(Players, PopupsCloseWithoutChangingAnything) {
  tap(kAdd);
  scrollToEnd();
  // Both ways out are tried on both popups.
  for (const Callback& dismiss : std::vector<Callback>{[this] { escape(); }, [this] { tap(kOutsidePopups); }}) {
    tap(kBin);
    ASSERT_TRUE(screen().confirmPopup());
    dismiss();
    EXPECT_FALSE(screen().confirmPopup());

    tap(kSoundNote);
    ASSERT_TRUE(screen().soundPopup());
    dismiss();
    EXPECT_FALSE(screen().soundPopup());
  }
  tap(kBin);
  EXPECT_THAT(allBelow<Text>(screen()), testing::Contains(testing::Property(&Text::text, "Delete Player 2?")));
  tap(screen().confirmPopup()->cancelButton());
  EXPECT_FALSE(screen().confirmPopup() || lockIsOpen());
  EXPECT_THAT(slots(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace wz
