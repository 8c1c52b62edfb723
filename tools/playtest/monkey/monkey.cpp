#include "playtest/monkey/monkey.h"

#include <utility>

#include "game/gameScene.h"
#include "game/resetButton.h"
#include "level_engine/block.h"
#include "playtest/solve/player.h"
#include "runtime/input/input.h"

namespace wz {
namespace {

constexpr int kSecondFinger = 1;
constexpr float kFlingReach = 1200;
constexpr const char* kTexts[] = {"a", "Zoë", " ", "小明", "नमस्ते", "\"\\", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};
constexpr Key kEditingKeys[] = {Key::enter, Key::deleteBack, Key::deleteForward, Key::left, Key::right,
                                Key::home,  Key::end};

void collectTargets(const Group& group, Runtime& runtime, std::vector<Vec2>& targets) {
  for (const auto& child : group.children()) {
    if (!child->isVisible() && !child->isHitTestable()) continue;
    if (child->hearsTouches() || child->hearsTaps()) {
      const Vec2 centre = child->contentBounds().centre();
      if (runtime.screen().visible.contains(centre)) targets.push_back(centre);
    }
    if (const Group* inner = child->asGroup()) collectTargets(*inner, runtime, targets);
  }
}

}  // namespace

std::vector<Vec2> touchTargets(Runtime& runtime) {
  std::vector<Vec2> targets;
  collectTargets(runtime.stage(), runtime, targets);
  return targets;
}

Vec2 Monkey::anywhere() {
  const Bounds& screen = session_.runtime().screen().visible;
  return {random_.between(screen.xMin, screen.xMax), random_.between(screen.yMin, screen.yMax)};
}

Vec2 Monkey::target() {
  const std::vector<Vec2> targets = touchTargets(session_.runtime());
  if (!targets.empty() && !random_.oneIn(6)) {
    if (const std::optional<Vec2> picked = random_.pick(targets)) return *picked;
  }
  return anywhere();
}

void Monkey::act() {
  const bool inGame = session_.game() != nullptr;
  const int roll = random_.range(1, 100);
  if (roll <= 8) return moveSecondFinger();
  if (roll <= 22) return hand_.wait(upTo(random_.oneIn(8) ? 8000ms : 800ms));
  if (roll <= 25) return hand_.hold(target(), upTo(3500ms));
  if (roll <= 28) return tapTwice(inGame ? session_.game()->resetButton().localToContent() : target());
  if (roll <= 31 && (!inGame || random_.oneIn(8))) return hand_.key(Key::back);
  if (roll <= 34) return random_.oneIn(2) ? hand_.type(random_.pick(kTexts)) : hand_.key(random_.pick(kEditingKeys));
  if (roll <= 40 && inGame) return playProperly();
  if (roll <= 85 && inGame) return dragPiece();
  if (roll <= 52) {
    const Vec2 from = target();
    return hand_.drag(from, random_.oneIn(2) ? target() : anywhere(), upTo(900ms));
  }
  hand_.tap(target());
}

void Monkey::dragPiece() {
  const auto pieces = session_.game()->game().commonLevel().getMovableBlocks({.excludeAuto = true});
  const std::optional<Block*> piece = random_.pick(pieces);
  const Vec2 from = piece ? (*piece)->localToContent() : anywhere();
  const Vec2 to = from + Vec2{random_.between(-kFlingReach, kFlingReach), random_.between(-200, 200)};
  hand_.drag(from, to, upTo(1500ms));
}

void Monkey::moveSecondFinger() {
  if (secondFinger_ && random_.oneIn(2)) return liftFingers();
  const bool isDown = secondFinger_.has_value();
  secondFinger_ = target();
  isDown ? hand_.moveTo(*secondFinger_, kSecondFinger) : hand_.press(*secondFinger_, kSecondFinger);
}

void Monkey::liftFingers() {
  if (secondFinger_) hand_.lift(*std::exchange(secondFinger_, std::nullopt), kSecondFinger);
}

void Monkey::tapTwice(Vec2 position) {
  hand_.tap(position);
  hand_.wait(upTo(500ms));
  hand_.tap(position);
}

// Chance alone would seldom get past a puzzle. This breaks off wherever it happens to be, with the finger still down.
void Monkey::playProperly() {
  try {
    Player player(session_, random_.range(1, 1 << 30));
    player.wantsSweets = false;
    player.stopsAt = session_.runtime().now() + upTo(40000ms);
    if (!session_.game()->game().commonLevel().currLevelIsRunner()) player.reset();
    player.playChapter();
  } catch (const PlayFailure&) {
    // The monkey has usually made a mess of the level.
  }
}

}  // namespace wz
