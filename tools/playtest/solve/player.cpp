/*
 * Plays a chapter from its stored moves and throws a PlayFailure at the first thing that goes
 * wrong. Runner levels are crossed by computed routes, puzzles by their solution lines, and the
 * last level by a fixed routine. The finger and the waits pass time through a hand whose tick is
 * watch(), so unwanted traps, resets and endings are caught in the middle of any move. The flags
 * losing_, resetting_ and leaving_ tell watch() what to let pass, and levelNum_ and doing_ must be
 * current, as moves and failure messages rely on them.
 */
#include "playtest/solve/player.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/gameScene.h"
#include "game/resetButton.h"
#include "level_engine/activeLevel.h"
#include "level_engine/blockRoles.h"
#include "level_engine/levelCharacter.h"
#include "level_engine/rules/chapterRule.h"
#include "levels/chainText.h"
#include "playtest/words.h"

namespace wz {
namespace {

constexpr int kTicksOfRest = 6;
constexpr int kTicksOfRackRest = 15;  // longer than a gear takes to seat and bite
constexpr int kStrokesPerDrag = 5;
constexpr int kStrokesOutOfAGate = 8;  // the gate takes the character from the finger while it opens
constexpr int kStrokesPerRunner = 30;
constexpr int kStrokesInChamber = 60;
constexpr float kCloseToCentre = 35;
constexpr Ms kTimeToLookAround = 1000ms;  // the camera glides, and the level ignores the first hits
constexpr Ms kLongestWait = 20000ms;
constexpr Ms kLeverRest = 850ms;
constexpr Ms kTimeToDeclareATrap = 4000ms;  // the slowest rule looks every 2 s

// The game has closed, as it was meant to.
struct GameEnded {};

GameScene& sceneOf(Session& session) {
  GameScene* scene = session.game();
  if (!scene) throw PlayFailure("no game is running");
  return *scene;
}

// Loads the chain in the running game's own chapter and difficulty, so the moves played belong to
// the levels on screen.
ChapterTable chainOf(Session& session) {
  const GameContext& game = sceneOf(session).game();
  return game.levels().loadChapter(game.diffMode(), {.chapter = game.commonLevel().activeChapterNum});
}

}  // namespace

Player::Player(Session& session, std::optional<std::uint64_t> sloppySeed)
    : session_(session),
      scene_(sceneOf(session)),
      chain_(chainOf(session)),
      routes_(chain_, commonLevel().activeChapterNum),
      hand_(session.runtime(), [this] { watch(); }),
      finger_(hand_, scene_->game(), sloppySeed),
      sloppy_(sloppySeed.has_value()) {}

CommonLevel& Player::commonLevel() const { return scene_->game().commonLevel(); }
LevelCharacter& Player::character() const { return scene_->game().charGr(); }
// Levels are counted from 1 and the table from 0: level 3 is chain_.levels[2].
const LevelTable& Player::level() const {
  if (levelNum_ < 1 || levelNum_ > std::ssize(chain_.levels)) fail("the chain has no such level");
  return chain_.levels[levelNum_ - 1];
}

// Adds the level, the step in progress and the cells of the movable pieces, as in "level 3,
// resetting: the reset button does nothing [ chest 3,4 ]". The scene may be gone by then, in which
// case the list of pieces stays empty.
void Player::fail(std::string_view what) const {
  std::string where;
  for (const Block* block : scene_ ? commonLevel().getMovableBlocks() : std::vector<Block*>()) {
    if (block->myName == BlockName::rackSide) continue;
    where += fmt::format(" {} {},{}", toString(block->myName), block->cell.row, block->cell.column);
  }
  throw PlayFailure(fmt::format("level {}, {}: {} [{} ]", levelNum_, doing_, what, where));
}

// Lets a tick pass.
void Player::watch() {
  // Both values are taken before the tick, since what matters is whether this one tick changed
  // them.
  const int levelBefore = commonLevel().activeLevelNum;
  const Ms resetBefore = commonLevel().resetTime;
  session_.hand().step();
  // These tests of the scene come first because everything below them reads the level through it.
  // Once leaving_ is set, the loss of the scene is the wished end and is thrown as GameEnded,
  // which is not a failure.
  if (!scene_ && leaving_) throw GameEnded{};
  if (!scene_) fail("the game has ended");
  if (stopsAt && session_.runtime().now() >= *stopsAt) fail("time is up");
  if (session_.hasExited()) fail("the game was closed");
  // During a reset the new reset time is wanted, and a trap may still be declared, so neither is
  // judged.
  if (resetting_) return;
  if (commonLevel().getTrapped() && !losing_) fail("the game declares a trap");
  if (commonLevel().activeLevelNum == levelBefore) {
    // A new reset time within the same level means that the game started the level over while a
    // move was being played.
    if (commonLevel().resetTime != resetBefore) fail("the level resets");
  } else if (wantsSweets && !sweetsLeft(levelBefore).empty()) {
    fail(fmt::format("a sweet is left behind in level {}", levelBefore));
  }
}

void Player::playChapter() {
  // Running on comes before each test of the loop, so runner levels between two puzzles, and those
  // before the chamber, are crossed as well.
  for (runToPuzzle(); !commonLevel().inLastLevel(); runToPuzzle()) solvePuzzle();
  playChamber();
}

void Player::runToPuzzle() {
  while (commonLevel().currLevelIsRunner() && !commonLevel().inLastLevel()) runThroughLevel();
  levelNum_ = commonLevel().activeLevelNum;
  doing_ = "entering";
  // The last level is left to playChamber(), which does its own waiting.
  if (commonLevel().inLastLevel()) return;
  hand_.wait(kTimeToLookAround);
  finger_.waitForRest(kTicksOfRest);
}

void Player::solvePuzzle() {
  if (level().solution.empty()) fail("no solution is stored");
  for (const SolutionLine& move : level().solution) playMove(move);
  leaveThroughGate();
}

// Plays the trap lines first, with a reset after each, then the solution, and compares how often
// the level's rules were met. A rule that traps must be met during some trap line, and a rule that
// steers during the solution.
void Player::proveRulesAndSolve() {
  if (level().solution.empty()) fail("no solution is stored");
  // One counter for each of the level's rules, in the order of ownRules(); the later loops pair
  // the two by index.
  std::vector<int> trapped(timesRulesMet().size());
  for (const std::vector<SolutionLine>& moves : level().traps) {
    const std::vector<int> before = timesRulesMet();
    provokeTrap(moves);
    const std::vector<int> after = timesRulesMet();
    // Only the increase during this line is added, before the reset: counts of {0, 2} that become
    // {1, 2} add {1, 0}.
    for (std::size_t i = 0; i < after.size(); ++i) trapped[i] += after[i] - before[i];
    reset();
  }

  const std::vector<int> before = timesRulesMet();
  for (const SolutionLine& move : level().solution) playMove(move);
  const std::vector<int> after = timesRulesMet();
  doing_ = "checking the rules";
  const auto rules = ownRules();
  // Sloppy play may lose another way, or a fall may slip between two of the rule's looks: the neat play shows that each
  // rule has a loss to catch or a fall to steer.
  for (std::size_t i = 0; !sloppy_ && i < rules.size(); ++i) {
    const rule::Effect& effect = rules[i]->effect;
    if (std::holds_alternative<rule::Trap>(effect) && trapped[i] == 0) {
      fail(fmt::format("the level's rule {}, a trap, is never provoked by a trap line", i + 1));
    }
    if (std::holds_alternative<rule::Steer>(effect) && after[i] == before[i]) {
      fail(fmt::format("the level's rule {}, a steer, meets no fall of the solution", i + 1));
    }
  }
  leaveThroughGate();
}

// Plays moves that are meant to lose and waits for the game to say so. There must be at least one
// move, because the first one's line number goes into the message.
void Player::provokeTrap(std::span<const SolutionLine> moves) {
  // Keeps watch() from failing on the very trap that is wanted, which may be declared before the
  // last move is over.
  losing_ = true;
  for (const SolutionLine& move : moves) playMove(move);
  doing_ = fmt::format("line {}, waiting for the trap", moves.front().line);
  if (!hand_.waitUntil([this] { return commonLevel().getTrapped(); }, kTimeToDeclareATrap)) {
    fail("the game declares no trap");
  }
  hand_.wait(kTimeToDeclareATrap / 2);  // so that every rule that holds has looked
  // From here on a trap is a failure again.
  losing_ = false;
}

std::vector<const rule::ChapterRule*> Player::ownRules() const {
  const GameContext& game = scene_->game();
  return rule::rulesOfLevel(game.commonLevel().activeChapterNum, levelNum_, game.diffMode());
}

// One number for each rule, in the order of ownRules(), so two calls within a level can be
// compared index by index.
std::vector<int> Player::timesRulesMet() const {
  std::vector<int> times;
  for (const rule::ChapterRule* chapterRule : ownRules()) {
    times.push_back(scene_->game().activeLevel().rules().timesMet(*chapterRule));
  }
  return times;
}

void Player::playHalfAndReset() {
  // Rounds down: of five moves two are played, and of a single move none, which leaves just the
  // reset.
  const std::size_t half = level().solution.size() / 2;
  for (std::size_t i = 0; i < half; ++i) playMove(level().solution[i]);
  reset();
}

// Taps the reset button until the level's reset time changes, then gets the player ready at the
// puzzle again.
void Player::reset() {
  levelNum_ = commonLevel().activeLevelNum;
  doing_ = "resetting";
  // Without this, watch() would take the new reset time for a failure.
  resetting_ = true;
  hand_.wait(kTimeToLookAround);
  const Ms before = commonLevel().resetTime;
  // The first tap may only arm the button.
  for (int taps = 0; taps < 3 && commonLevel().resetTime == before; ++taps) {
    finger_.tap(scene_->resetButton());
    hand_.wait(300ms);
  }
  resetting_ = false;
  if (commonLevel().resetTime == before) fail("the reset button does nothing");
  // Reads the active level anew and waits until its pieces rest, so the next line starts from a
  // settled level.
  runToPuzzle();
}

void Player::playMove(const SolutionLine& move) {
  doing_ = fmt::format("line {} \"{}\"", move.line, move.text);
  // A move is written for one level; played in the next, its cells would name other pieces.
  if (commonLevel().activeLevelNum != levelNum_) fail("the level is over already");
  try {
    Words words = Words::of(move.text);
    const std::string verb = words.take("a move");
    if (verb == "wait") {
      playWait(words.take("what to wait for"));
    } else if (verb == "drag") {
      playDrag(words);
    } else if (const Block* lever = commonLevel().findBlock(BlockName::lever);
               verb == "tap" && words.take("lever") == "lever" && lever) {
      // The lever is looked up for this line alone. Where the level has none, the line falls
      // through to the failure below.
      finger_.pause();
      finger_.tap(*lever);
      hand_.wait(kLeverRest);
      finger_.waitForRest(kTicksOfRest);
    } else {
      fail("there is no such move");
    }
    // Words left over after a complete move make the line invalid, though the move itself has been
    // played by then.
    words.expectEnd();
  } catch (const UsageError& error) {
    // A badly written line becomes a PlayFailure, which names the level and the line.
    fail(error.what());
  }
}

// "character to 7", or "chest 3,4 to 7".
void Player::playDrag(Words& words) {
  const std::string name = words.take("a piece");
  MovableBlock* piece = &character();
  std::optional<Cell> from;
  if (name != "character") {
    const std::string cell = words.take("the piece's cell");
    // Without a comma this becomes the text's length, which keeps both cuts below within the text.
    // "3,4" is cut at 1 into "3" and "4".
    const std::size_t comma = std::min(cell.find(','), cell.size());
    const std::optional<int> row = parseInt(std::string_view(cell).substr(0, comma));
    const std::optional<int> atColumn = parseInt(std::string_view(cell).substr(std::min(comma + 1, cell.size())));
    if (!row || !atColumn) fail("expected the piece's cell as ROW,COLUMN");
    from = Cell{*row, *atColumn, levelNum_};
  }
  if (words.take("to") != "to") fail("expected \"to\"");
  const int column = words.takeNumber<int>("the column");
  // The character is found without a cell; any other piece has to stand at the cell named, in the
  // state that the earlier moves have left.
  if (from) {
    const auto pieceAt = [&](int row, int atColumn) -> MovableBlock* {
      for (Block* block : commonLevel().getMovableBlocks({.excludeAuto = true})) {
        if (toString(block->myName) == name && block->cell.row == row && block->cell.column == atColumn) {
          return block->asMovable();
        }
      }
      return nullptr;
    };
    piece = pieceAt(from->row, from->column);
    // A gear that lands beside its axle, or beside the shaft that the drag is to drop it into, may roll in by itself:
    // a child would leave it there, or wherever it has fallen to down that column.
    const auto gotThere = [&] {
      // For "gear 3,4 to 7" with nothing at 3,4, column 7 is searched from row 3 down to the last
      // row for a piece of that name.
      for (int row = from->row; row <= kMaxRows; ++row) {
        if (pieceAt(row, column)) return true;
      }
      return false;
    };
    if (!piece && gotThere()) {
      // The line counts as done, and the tally lets the final report show how many were passed
      // over.
      ++dragsFoundDone_;
      return;
    }
    if (!piece) fail("the piece is not there");
  }
  finger_.pause();
  dragToColumn(*piece, column);
}

// Like a player, it takes a new stroke only where the game took the piece from the finger (over a hole that it then
// did not fall into, or while a gate opened) or where the finger reached the edge of the screen. A piece that stops
// short, or hangs, is not pulled again.
void Player::dragToColumn(MovableBlock& piece, int column) {
  // Kept from before the first stroke, since a fall changes the piece's own row.
  const int row = piece.cell.row;
  const float x = commonLevel().cellToXY({row, column, levelNum_}).x;
  // The piece has fallen to another row, passed to another level or stopped taking touches. Any of
  // these ends the drag, and none is a failure.
  const auto gone = [&] { return piece.cell.row != row || piece.levelNum() != levelNum_ || !piece.hearsTouches(); };
  for (int stroke = 1;; ++stroke) {
    // The sixth round fails before it strokes, and so reports five.
    if (stroke > kStrokesPerDrag) fail(fmt::format("the game takes the piece from the finger {} times", stroke - 1));
    const Finger::Stroke ended = finger_.drag(piece, x);
    // A piece that left while the finger was reaching for it is no failure, so a miss counts only
    // if the piece is still there.
    if (ended == Finger::Stroke::missed && !gone()) fail("the piece cannot be picked up");
    finger_.waitForRest(kTicksOfRest);
    noteStrokes(stroke);
    const bool goesOn = ended == Finger::Stroke::takenOff || ended == Finger::Stroke::screenEdge;
    // A stroke that ended with a lift is final. One that the game or the screen's edge cut short
    // is repeated only while the piece is still 35 units or more from the column's centre.
    if (gone() || !goesOn || std::abs(piece.x() - x) < kCloseToCentre) break;
  }
  // The column is checked only for a piece still in its row; where a fallen one landed is left to
  // the moves that follow.
  if (!gone() && piece.cell.column != column) fail("the piece does not get there");
}

Player::Strokes Player::mostStrokes_{};
int Player::dragsFoundDone_ = 0;

// Keeps the highest count over all players of the program, with the place where it was first
// reached; an equal count later changes nothing.
void Player::noteStrokes(int strokes) {
  if (strokes <= mostStrokes_.count) return;
  const GameContext& game = scene_->game();
  mostStrokes_ = {strokes, fmt::format("chapter {} {}, level {}, {}", commonLevel().activeChapterNum,
                                       toString(game.diffMode()), levelNum_, doing_)};
}

// Waits for the named event and then for the pieces to rest. "rack" has no event of its own, just
// the longer rest.
void Player::playWait(const std::string& what) {
  // Done once no block of that name is busy, which holds at once when the level has no such block.
  const auto waitUntilNone = [this](BlockName name, auto isBusy) {
    const auto done = [&] { return std::ranges::none_of(commonLevel().getAllBlocksWithTargetName(name), isBusy); };
    if (!hand_.waitUntil(done, kLongestWait)) fail("it never happens");
  };
  if (what == "ghost") {
    // Any ghost counts as busy, so the wait lasts until none is found.
    waitUntilNone(BlockName::ghost, [](const Block*) { return true; });
  } else if (what == "croc") {
    // Of two crocodiles, only the one with a harp beside it.
    waitUntilNone(BlockName::crocTop, [this](const Block* barrier) {
      // Beside means the same row and a neighbouring column: a harp at 3,5 counts for a crocodile
      // at 3,4 or 3,6, but not for one at 4,5.
      return std::ranges::any_of(commonLevel().getAllBlocksWithTargetName(BlockName::harp), [&](const Block* harp) {
        return harp->cell.row == barrier->cell.row && std::abs(harp->cell.column - barrier->cell.column) == 1;
      });
    });
  } else if (what == "fume") {
    // A piece in flight has a gravity scale below 1, so the flight is over when all the pieces are
    // back at 1 or more.
    const auto isHeavy = [](const Block* block) { return block->gravityScale() >= 1; };
    const auto landed = [&] {
      return std::ranges::all_of(commonLevel().getMovableBlocks({.excludeAuto = true}), isHeavy);
    };
    if (!hand_.waitUntil(landed, kLongestWait)) fail("the flight never ends");
  } else if (what != "rack") {
    fail("there is no such wait");
  }
  finger_.waitForRest(what == "rack" ? kTicksOfRackRest : kTicksOfRest);
}

void Player::leaveThroughGate() {
  doing_ = "leaving";
  const auto left = [this] { return commonLevel().activeLevelNum != levelNum_; };
  // The last move may already have carried the character into the next level.
  if (left()) return;
  // Looked for afresh, since only the active level's blocks are found.
  const auto gate = [this] { return static_cast<const GateBlock*>(commonLevel().findBlock(BlockName::gate)); };
  if (!gate() || !level().exitCell) fail("the puzzle has no gate");
  // Having left is tested first: by then the gate found, if any, would be that of another level.
  const auto inGate = [&] { return left() || (gate() && gate()->charHasEntered); };
  if (!hand_.waitUntil(inGate, 3000ms)) fail("the character is not in the gate");

  // The way on is where the next level joins; a chain that ends with this puzzle has none, and down will do.
  const Side side = levelNum_ < std::ssize(chain_.levels) ? chain_.levels[levelNum_].side : Side::bottom;
  // Aims one column past the gate towards the next level: from an exit in column 5, right gives 6,
  // left gives 4 and bottom stays at 5.
  const int column = level().exitCell->column + (side == Side::right) - (side == Side::left);
  for (int stroke = 0; !left(); ++stroke) {
    if (stroke == kStrokesOutOfAGate) fail("the character cannot get out of the gate");
    // With the way on below, the character gets two seconds before each stroke to drop out by
    // itself.
    if (side == Side::bottom && hand_.waitUntil(left, 2000ms)) break;
    finger_.drag(character(), commonLevel().cellToXY({1, column, levelNum_}).x);
  }
}

// Gives the cells where the remaining sweets started, not where they are now. The level is passed
// in because watch() asks about one that has just been left.
std::vector<Cell> Player::sweetsLeft(int levelNum) const {
  std::vector<Cell> cells;
  for (const Block* sweet : commonLevel().getAllBlocksWithTargetName(BlockName::sweet, {.levelNum = levelNum})) {
    cells.push_back(sweet->initCell);
  }
  return cells;
}

// Asks for the next column before each stroke and drags there, until the active level changes. The
// route is worked out anew from the character's present cell, so a stroke that ends elsewhere does
// no harm.
void Player::runThroughLevel() {
  levelNum_ = commonLevel().activeLevelNum;
  doing_ = "running";
  for (int stroke = 0; commonLevel().activeLevelNum == levelNum_; ++stroke) {
    if (stroke == kStrokesPerRunner) fail("the character is stuck");
    if (!hand_.waitUntil([this] { return character().hearsTouches(); }, kLongestWait)) fail("the lift never arrives");
    finger_.waitForRest(2);
    // The wait for rest may have carried the character into the next level or onto something that
    // holds it, so both are looked at again. Such a round still counts as a stroke.
    if (commonLevel().activeLevelNum != levelNum_ || !character().hearsTouches()) continue;

    // Sweets are handed to the route only when they are wanted; with an empty list it just leads
    // on.
    const auto column = routes_.nextColumn(character().cell, wantsSweets ? sweetsLeft(levelNum_) : std::vector<Cell>());
    if (!column) fail("there is no way on");
    finger_.drag(character(), commonLevel().cellToXY({1, *column, levelNum_}).x);
  }
}

// The gifts are taken by rolling to and fro until the doors open.
void Player::playChamber() {
  doing_ = "in the chamber";
  const auto dragTo = [this](int column) {
    finger_.drag(character(), commonLevel().cellToXY({1, column, levelNum_}).x);
  };
  // The states are compared by order, so one that the game has already passed counts as reached.
  // The inner function copies the status, because it outlives the call that made it.
  const auto reached = [this](GameStatus status) { return [=, this] { return commonLevel().gameStatus >= status; }; };

  if (!hand_.waitUntil(reached(GameStatus::throwGifts), 3 * kLongestWait)) fail("the dragon never finishes its meal");
  for (int stroke = 0; !reached(GameStatus::cloths)(); ++stroke) {
    if (stroke == kStrokesInChamber) fail("a gift is out of reach");
    // Even strokes go to column 2 and odd ones to the last column but one, so the character sweeps
    // the floor between them.
    dragTo(stroke % 2 == 0 ? 2 : kMaxColumns - 1);
  }
  if (!hand_.waitUntil(reached(GameStatus::gates), kLongestWait)) fail("the doors stay shut");
  // Rolled out of the door, the character ends the game, which may close while the finger still holds it.
  leaving_ = true;
  // While the game closes, a tick inside the wait or a drag finds the scene gone, and watch()
  // throws GameEnded out of it. That is the expected end.
  try {
    hand_.wait(kTimeToLookAround);
    for (int stroke = 0; !reached(GameStatus::end)(); ++stroke) {
      if (stroke == kStrokesOutOfAGate) fail("the door does not lead out");
      // The outermost column on the door's side: 1 on the left, kMaxColumns otherwise.
      dragTo(door == Side::left ? 1 : kMaxColumns);
    }
  } catch (const GameEnded&) {
    return;
  }
  // Waits with the session's own hand and not with hand_, whose watch() would throw GameEnded
  // outside the try block as soon as the scene is gone.
  if (!session_.hand().waitUntil([this] { return !scene_; }, kLongestWait)) fail("the game does not end");
}

}  // namespace wz
