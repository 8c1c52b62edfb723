/*
 * Bobs a spider on a thread that is a separate picture, stretched to match, and drops it off the
 * screen when it flees. The thread and the body sit in one group, so that the group can swing as a
 * whole and leave the block without the web. Thread and body are animated by paired transitions
 * with equal timing and easing, which is what keeps them joined. Fleeing has two stages, a springy
 * startled drop and then letGo(), which ends by removing the group.
 */
#include "elements/collectibles/spider.h"

#include "castles/castleSheets.h"
#include "foundation/common/displayTree.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "level_engine/gameContext.h"
#include "runtime/display/sprite.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr Vec2 kWebPlace{36, -37};
constexpr Vec2 kThreadTop{36, -90};
constexpr float kSwingYTop = 50;
constexpr float kSwingDeg = 3;

constexpr float kStartledDrop = 200;
constexpr Ms kDropDelay = 140ms;
constexpr Ms kDropTime = 2400ms;
constexpr Ms kLetGoAfter = 360ms;
constexpr float kBelowScreen = 100;

// Works on references alone, without the Spider, because the block may be gone by the time this
// runs.
void letGo(Group& spider, DisplayObject& thread, Group& body, float threadScale) {
  // The body moves within the spider group, so the bottom of the screen, 100 units further down,
  // is converted to that group's coordinates.
  const float floorY =
      spider.contentToLocal({spider.localToContent().x, spider.runtime().screen().visible.yMax + kBelowScreen}).y;
  moveXY({.obj = body, .transIndex = moveYTransIndex, .y = floorY, .dur = 200ms, .ease = Ease::inQuad});
  gradualAlpha({.obj = body, .v1 = 0, .dur = 100ms, .del = 120ms});
  scaleObj({.obj = thread, .ySc = threadScale / 2, .dur = 1000ms, .ease = Ease::outElastic});
  // This fade ends at 500 ms, halfway through the thread's recoil, and takes the whole group with
  // it. The body has faded by then, at 120 + 100 ms.
  gradualAlpha({.obj = thread, .v1 = 0, .dur = 500ms, .func = [&spider] { spider.remove(); }});
}

}  // namespace

Spider::Spider(Spawn spawn, const CreateBlockArgs& args)
    : Bug(spawn, args, "spider_up.mp3"), swingYBot_(kSwingYTop + runtime().random().range(5, 40)) {
  sheets().createObjFromCommonSprite(*this, "web").setPosition(kWebPlace);
  spiderGr_ = add<Group>();
  spiderGr_->setPosition(kThreadTop);
  thread_ = sheets().createObjFromCommonSprite(*spiderGr_, "web_rope");
  thread_->setAnchorY(0);
  // threadScaleFor() reads the thread's height, so thread_ has to be set first. For a height of
  // 100, a body at 50 needs a scale of 0.5.
  thread_->setYScale(threadScaleFor(kSwingYTop));
  bodyGr_ = spiderGr_->add<Group>();
  bodyGr_->setY(kSwingYTop);
  sprite_ = sheets().createSpriteFromCommonSprite(*bodyGr_, CollectibleKind::spiders);
  createEyes(*bodyGr_, {-11, -17}, {8, -17});
  if (args.cellInfo.side == Side::left) setXScale(-1);
}

void Spider::initBlockInMatrix() {
  if (isTaken) return;
  lookAround();
  Random& random = runtime().random();
  const Ms leg = randRange(random, 1500ms, 2500ms);
  moveYLoop({.obj = bodyGr_, .v1 = swingYBot_, .v2 = kSwingYTop, .dur = leg, .ease = Ease::outQuad, .startValue = 1});
  // Has to keep the same duration, easing and start value as the body's loop above, or the body
  // would part from the end of the thread.
  scaleLoop({.obj = thread_,
             .v1 = threadScaleFor(swingYBot_),
             .v2 = threadScaleFor(kSwingYTop),
             .dur = leg,
             .ease = Ease::outQuad,
             .startValue = 1,
             .scaleAxis = Axis::y});
  swingLoop({.obj = spiderGr_, .v1 = -kSwingDeg, .dur = randRange(random, 600ms, 1000ms)});
}

void Spider::flee() {
  lookInward();
  playSound(*this, "bug_move");
  sprite_->play("scared");
  reorderGroup({.group = game().chapterGr().frontGridObjects, .objToInsert = *spiderGr_});
  // It takes the mirroring of its block along.
  spiderGr_->setXScale(xScale());
  // A mirrored parent shows a rotation reversed. Outside it, 3 degrees in a block with x scale -1
  // has to become -3 to look the same.
  spiderGr_->setRotation(spiderGr_->rotation() * xScale());

  // Measured from the lowest point of this spider's bobbing, which lies between 55 and 90, so the
  // drop aims at 255 to 290.
  const float touchY = swingYBot_ + kStartledDrop;
  const float touchSc = threadScaleFor(touchY);
  moveXY({.obj = bodyGr_,
          .transIndex = moveYTransIndex,
          .y = touchY,
          .dur = kDropTime,
          .del = kDropDelay,
          .ease = Ease::outElastic});
  scaleObj({.obj = thread_, .ySc = touchSc, .dur = kDropTime, .del = kDropDelay, .ease = Ease::outElastic});
  swingLoop({.obj = spiderGr_, .v1 = -kSwingDeg, .dur = 1000ms, .del = kDropDelay, .times = 1});
  // The spider has left its block, whose level may go before the flight is over.
  waitTrans({.obj = spiderGr_,
             .del = kLetGoAfter,
             .func = [&spider = *spiderGr_, &thread = *thread_, &body = *bodyGr_, touchSc] {
               letGo(spider, thread, body, touchSc);
             }});
}

}  // namespace wz
