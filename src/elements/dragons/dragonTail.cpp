/*
 * Builds a tail from one to three overlapping pieces, lets its last piece wobble and plays a growl
 * at random. The look's row in kLooks gives the first and last piece, and the constructor chains
 * them by adding each piece's offset to the place of the one before. The constructor leaves the
 * last piece in forWobble_, which initBlockInMatrix then sets in motion. Growls are louder and
 * more frequent in the active level of a runner.
 */
#include "elements/dragons/dragonTail.h"

#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// From the body towards the tip. The last piece of a look is the one that wobbles.
enum class Piece { top, mid, bottom };

struct TailLook {
  DragonLook name;
  Piece first;
  Piece last;
  Vec2 firstAt;
  bool mirrored;
  float amplitude;
};

// The constructor looks its name up here and relies on finding it, so a new tail look needs a row.
constexpr TailLook kLooks[] = {
    {DragonLook::tailTopLeft, Piece::top, Piece::top, {-57, 220}, false, 50},
    {DragonLook::tailTopRight, Piece::top, Piece::top, {87, 270}, true, 50},
    {DragonLook::tailOnlyEdge, Piece::bottom, Piece::bottom, {-9, -230}, false, 10},
    {DragonLook::tailTopMidLeft, Piece::top, Piece::mid, {-55, 220}, false, 80},
    {DragonLook::tailAllLeft, Piece::top, Piece::bottom, {-58, 228}, false, 10},
    {DragonLook::tailAllRight, Piece::top, Piece::bottom, {85, 280}, true, 10},
};

// Indexed by the value of Piece, so the order must match that enum.
constexpr struct {
  const char* frame;
  float anchorY;
  Vec2 offset;  // from the piece before it
  float turnDeg;
} kPieces[] = {{"tail_top", 0.5f, {}, 0}, {"tail_mid", 0.08f, {-200, 450}, 90}, {"tail_bot", 0.05f, {-850, 40}, 85}};

struct Growling {
  int everyTicks;
  int oneIn;
  float volume;
};
// A draw every 15 ticks with odds of 1 in 7 comes to a growl about every 105 ticks; kFar comes to
// about 150.
constexpr Growling kNear{15, 7, 1};
constexpr Growling kFar{30, 5, 0.3f};

}  // namespace

DragonTail::DragonTail(Spawn spawn, const CreateBlockArgs& args, DragonLook name) : DragonBlock(spawn, args) {
  const TailLook& look = *std::ranges::find(kLooks, name, &TailLook::name);
  auto& tail = add<Group>();
  tail.setScale(look.mirrored ? -kDragonScale : kDragonScale, kDragonScale);
  Vec2 place = look.firstAt;
  for (int i = static_cast<int>(look.first); i <= static_cast<int>(look.last); ++i) {
    auto& piece = tail.add<Image>(b_dragon_tailSprite.getSheet(runtime()), kPieces[i].frame);
    // Still empty for the first piece, which therefore stays upright at firstAt, even when it is
    // the bottom one. For tailAllLeft the pieces land at (-58, 228), (-258, 678) and (-1108, 718).
    if (forWobble_) {
      place += kPieces[i].offset;
      piece.setRotation(kPieces[i].turnDeg);
    }
    piece.setAnchorY(kPieces[i].anchorY);
    piece.setPosition(place);
    // Each piece goes behind the one before, which covers the joint.
    piece.toBack();
    forWobble_ = piece;
  }
  amplitude_ = look.amplitude;
  loadSounds(*this, args.soundsDir(), {{"dragon_growl1"}, {"dragon_growl2"}}, {.loadSoundsOnly = true});
}

void DragonTail::initBlockInMatrix() {
  if (isVisible()) forWobble_->setWobble(amplitude_);
}

void DragonTail::func_enterFrameFunctions() {
  if (!isVisible()) return;
  const bool near = levelNum() == commonLevel().activeLevelNum && commonLevel().currLevelIsRunner();
  const Growling& growling = near ? kNear : kFar;
  Random& random = runtime().random();
  if (++frCount_ % growling.everyTicks != 0 || !random.oneIn(growling.oneIn)) return;
  // Both sounds are checked, so one growl never overlaps the other.
  if (isSoundPlaying(*this, "dragon_growl1") || isSoundPlaying(*this, "dragon_growl2")) return;
  playSound(*this, random.oneIn(2) ? "dragon_growl1" : "dragon_growl2", {.volume = growling.volume});
}

}  // namespace wz
