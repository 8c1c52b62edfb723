/*
 * Runs a cart whose tilted plate reflects the sun. The cart is one solid body, while the light
 * meets separate sensor objects that are pinned to it by joints and brought back into place each
 * frame. When the cart comes to rest over a gap, a timed move takes it to the middle of its cell.
 * A block in the way ends that move and counts as a failure, and after kMaxFailedCentrings
 * failures no new move starts until the count is cleared.
 */
#include "elements/mirror/b_mirror.h"

#include <cmath>

#include "elements/cellBody.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/commonLevel.h"
#include "runtime/display/image.h"
#include "runtime/physics/joints.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kRestingDepth = -1;  // below its cell's centre
constexpr float kDamping = 2;
constexpr float kDragForce = 9;  // newtons
constexpr Vec2 kWheelPlace{60, 82};
constexpr float kWheelSize = 60;

constexpr Vec2 kPivot{3, 0};
constexpr float kPlateRadius = 94;
constexpr float kPlateFriction = 0.1f;

struct Sensor {
  Vec2 place;  // on the cart, however the plate is turned
  Vec2 size;
};

// The plate lies just proud of the cart's solid outline, so light meets it first. The caps keep light from its edges.
constexpr Sensor kSensors[] = {{{3, -5}, {188, 24}}, {{-91, -4}, {6, 26}}, {{97, -4}, {6, 26}}, {{3, 8}, {188, 2}}};
constexpr float kSensorSlack = 0.5f;

// At or below this gravity scale the cart counts as being carried up, and it does not centre
// itself.
constexpr float kCarriedUpToGravity = 0.4f;
constexpr float kCentredWithin = 2;
constexpr float kFarFromCentre = 150;
constexpr float kQuickestCentringMs = 250;
constexpr float kSlowestCentringMs = 450;
constexpr int kMaxFailedCentrings = 3;
// Blocks whose centres are at least this far apart in height belong to other rows and do not stop
// a centring move.
constexpr float kSameRowWithin = kCellSize - 40;

// The plate's tilt is built into the outline, so the cart itself stays unrotated. The corners lie
// 6 degrees to either side of the plate's two ends on a circle of radius 94, which makes a plate
// about 187 long and 20 thick. Their order goes round the edge; another order could make the
// outline cross itself.
BodyData physicsData(float angle) {
  Outline plate;
  for (const float corner : {-84.f, 84.f, 96.f, -96.f}) {
    plate.push_back(pointInCircle(kPivot, kPlateRadius, angle + corner));
  }
  return {.shapes = {{plate, kPlateFriction},
                     {{{61, 107}, {35, 96}, {29, 67}, {62, 52}, {98, 70}, {98, 97}}},
                     {{{-25, 68}, {-32, 96}, {-58, 107}, {-96, 95}, {-95, 73}, {-59, 50}}},
                     {{{35, 96}, {-32, 96}, {-25, 68}, {29, 67}}},
                     {{{-15, 70}, {15, 70}, {0, 5}}}}};
}

}  // namespace

MirrorCart::MirrorCart(Spawn spawn, const CreateBlockArgs& args)
    : MovableBlock(spawn, args), angle_(args.cellInfo.rot) {
  add<Image>(args.dir() + "stillPart.png", Vec2{kCellSize, kCellSize});
  for (Ref<DisplayObject>& wheel : wheels_) wheel = add<Image>(args.dir() + "wheel.png", Vec2{kWheelSize, kWheelSize});
  wheels_[0]->setPosition(-kWheelPlace.x, kWheelPlace.y);
  wheels_[1]->setPosition(kWheelPlace);
  // Both wheels turn by the same amount each frame, so a different start keeps them from looking
  // alike.
  wheels_[1]->setRotation(runtime().random().range(20, 100));
  Image& rotatingPart = add<Image>(args.dir() + "rotatingPart.png", Vec2{220, 48});
  rotatingPart.setPosition(kPivot);
  rotatingPart.setRotation(angle_);
  for (const Sensor& sensor : kSensors) {
    // Only the first sensor, the plate, is the reflecting mirror; the caps are plain objects. The
    // list keeps the order of kSensors, and later loops use one index for both.
    auto& part = sensors_.empty() ? add<LevelObject>(BlockName::activeMirror, ForSun::reflective) : add<LevelObject>();
    part.setPosition(sensor.place);
    part.setRotation(angle_);
    sensors_.push_back(&part);
  }

  offsetInCell.y = kRestingDepth;
  centersOnGaps = true;
  touchJointMaxForceCustom = kDragForce;
  maxXVelocityOverHole = 0;
  collisionProps = {.minVelocityHitY = 300};
  addPhBody({.obj = *this,
             .bodyData = physicsData(angle_),
             .filter = filterWithAll,
             .friction = kDefaultFriction,
             .linDamp = kDamping,
             .angDamp = kDamping});
  body()->setSleepingAllowed(false);
  loadSounds(*this, args.soundsDir(),
             {{"collisionHigh", "mirror_hit_high.mp3"},
              {"collisionLow", "mirror_hit_low.mp3"},
              {"fallOnCharacter", "mirror_hit_low.mp3"},
              {"slide1", "mirror_slide.mp3"}},
             {.loadSoundsOnly = true});
}

// ---- The plate and its caps

std::vector<DisplayObject*> MirrorCart::getFrontObjects() { return sensors_; }

// Gives the sensors weightless bodies that collide with nothing. They stay inactive until
// initBlockInMatrix switches them on.
void MirrorCart::initAfterPlace() {
  for (std::size_t i = 0; i < sensors_.size(); ++i) {
    DisplayObject& sensor = *sensors_[i];
    Body& part = addPhBody({.obj = sensor,
                            .bodyShape = boxOutline(Bounds::around({}, kSensors[i].size)),
                            .filter = filterWithNone,
                            .isSensor = true});
    part.setGravityScale(0);
    part.setSleepingAllowed(false);
    part.setActive(false);
    // The plate is pinned to the cart and each cap to the plate, so index 0 must get its body
    // first.
    PivotJoint::create(i == 0 ? *this : *sensors_[0], sensor, sensor.position());
  }
}

void MirrorCart::initBlockInMatrix() {
  for (DisplayObject* sensor : sensors_) sensor->body()->setActive(true);
}

// When the cart is moved by anything but the physics, its joints would drag it back towards the sensors.
void MirrorCart::fetchSensors() {
  for (std::size_t i = 0; i < sensors_.size(); ++i) {
    const Vec2 place = position() + kSensors[i].place;
    // Small errors are left to the joints; only a sensor more than kSensorSlack away is set back.
    // The velocity is copied in either case, so that the sensors keep pace with the cart until the
    // next frame.
    if (findDistanceXY(sensors_[i]->position(), place) > kSensorSlack) sensors_[i]->setPosition(place);
    sensors_[i]->body()->setLinearVelocity(velocity());
  }
}

void MirrorCart::backOnStartCell() { fetchSensors(); }

void MirrorCart::func_enterFrameFunctions() {
  onSlideGeneric();
  fetchSensors();
  // One unit of travel turns a wheel by one degree, backwards when the cart moves left.
  for (const Ref<DisplayObject>& wheel : wheels_) wheel->setRotation(wheel->rotation() + lastMove.x);
}

// ---- Centring over a gap

void MirrorCart::func_stoppedMoving() {
  // A cart that is held or carried up is left alone; otherwise it would be pulled away from
  // whoever moves it.
  if (isFocus() || gravityScale() <= kCarriedUpToGravity) return;
  if (commonLevel().isHoleBeside(*this, Side::bottom, HolePurpose::stopTouch)) centerToCell();
}

void MirrorCart::centerToCell() {
  const float targetX = commonLevel().cellToXY(cell).x;
  const float distance = std::abs(targetX - x());
  if (distance <= kCentredWithin) return;
  stopBody();
  // A centring move that is still running is not started afresh.
  if (transActive(*this, moveXTransIndex) || failAdjusting_ >= kMaxFailedCentrings) return;

  // Set before the move begins, because blocksCentring treats an empty direction as no centring at
  // all. When the move reaches its end, stopAdjusting clears both the direction and the failures.
  adjusting_ = targetX > x() ? Side::right : Side::left;
  moveXY({.obj = *this,
          .transIndex = moveXTransIndex,
          .x = targetX,
          .dur = Ms(std::lround(twoDistMatch(distance, 0, kFarFromCentre, kQuickestCentringMs, kSlowestCentringMs))),
          .ease = Ease::outQuad,
          .func = [this] { stopAdjusting(); }});
}

// Run into its neighbours too often, it gives up, and is left to slide off a rim as any block does.
bool MirrorCart::centresItself() const { return failAdjusting_ < kMaxFailedCentrings; }

void MirrorCart::collision(const CollisionEvent& event) {
  if (event.phase == CollisionPhase::began && blocksCentring(event.other)) {
    // The count is kept here, so failures add up: the third hit brings it to 3 and centresItself
    // turns false.
    ++failAdjusting_;
    stopAdjusting(true);
  }
  MovableBlock::collision(event);
}

bool MirrorCart::blocksCentring(const DisplayObject& other) const {
  // Only a block of about the same row counts, and only on the side the cart is heading for. A
  // neighbour it is moving away from may touch it without ending the move.
  if (!adjusting_ || !dynamic_cast<const Block*>(&other) || std::abs(other.y() - y()) >= kSameRowWithin) return false;
  return adjusting_ == Side::left ? other.x() < x() : other.x() > x();
}

void MirrorCart::stopAdjusting(bool keepCount) {
  cancelTrans(*this, moveXTransIndex);
  adjusting_.reset();
  // A finished move, a touch or a reset gives the cart its full number of tries again.
  if (!keepCount) failAdjusting_ = 0;
}

void MirrorCart::touchBegan(Vec2) {
  touchBeganGeneric();
  cancelAllTrans(*this);
  stopAdjusting();
}

void MirrorCart::reset() {
  cancelAllTrans(*this);
  stopAdjusting();
}

}  // namespace wz
