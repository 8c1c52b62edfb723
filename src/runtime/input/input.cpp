/*
 * Holds touches and keys in one queue until the tick, then delivers them in order of arrival. A
 * touch goes to the object with that finger's focus, or else to the listeners found under it,
 * children before their parents, until one answers true. A record for each finger lasts from its
 * began to its end, and decides whether the release also counts as a tap.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <utility>

#include "runtime/display/group.h"

namespace wz {
namespace {

// A small child's tap wanders; beyond this many content units it is a drag.
constexpr float kTapSlop = 40;

// Answers whether the point, given in the parent's coordinates, hits the object or anything in it.
bool collectHits(DisplayObject& object, Vec2 pointInParent, std::vector<Ref<DisplayObject>>& listeners) {
  const Group* group = object.asGroup();
  const bool shown = object.isVisible() && object.alpha() > 0;
  // A hidden object can still be hit if it is marked as hit-testable, but then by its own area,
  // without its children.
  if (!shown && !object.isHitTestable()) return false;

  const Affine toParent = Affine::of(object.pose());
  // An object scaled to nothing has no inverse and cannot be hit.
  if (toParent.determinant() == 0) return false;
  const Vec2 point = toParent.inverse().apply(pointInParent);
  if (const Mask* mask = object.mask()) {
    // The mask has its own pose within the object, so the point is taken one step further, into
    // the mask's coordinates.
    if (!Bounds::around({}, mask->size).contains(Affine::of(mask->pose).inverse().apply(point))) return false;
  }

  bool hit = false;
  if (group && shown) {
    // From the last child to the first, without stopping at a hit, so that objects underneath are
    // listed too and hear what those above let pass.
    for (int i = group->numChildren() - 1; i >= 0; --i) hit |= collectHits(group->child(i), point, listeners);
  } else {
    hit = object.covers(point);
  }
  if (hit && (object.hearsTouches() || object.hearsTaps())) listeners.emplace_back(object);
  return hit;
}

}  // namespace

void Input::queueTouch(int finger, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::moved) {
    // Only the finger's newest queued touch may be overwritten, and only if it is a move.
    // Otherwise a move could slip in before a began or after an end. Keys and other fingers are
    // passed over.
    for (auto queued = queue_.rbegin(); queued != queue_.rend(); ++queued) {
      auto* last = std::get_if<QueuedTouch>(&*queued);
      if (!last || last->finger != finger) continue;
      if (last->phase != TouchPhase::moved) break;
      last->position = position;
      return;
    }
  }
  queue_.emplace_back(QueuedTouch{finger, phase, position});
}

void Input::queueKey(KeyEvent event) { queue_.emplace_back(std::move(event)); }

void Input::setFocus(DisplayObject& object, int finger) {
  // Does nothing for a finger that is not down.
  if (const auto found = fingers_.find(finger); found != fingers_.end()) found->second.focus = object;
}

void Input::releaseFocus(const DisplayObject& object) {
  for (auto& [id, finger] : fingers_) {
    if (finger.focus == &object) finger.focus = {};
  }
}

bool Input::hasFocus(const DisplayObject& object) const {
  return std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.focus == &object; });
}

std::vector<Ref<DisplayObject>> Input::listenersAt(Vec2 position) const {
  std::vector<Ref<DisplayObject>> listeners;
  collectHits(stage_, position, listeners);
  return listeners;
}

void Input::tick() {
  // Empties the queue first, so that whatever a handler queues waits for the next tick.
  for (const auto& queued : std::exchange(queue_, {})) {
    std::visit([this](const auto& event) { deliver(event); }, queued);
  }
}

void Input::deliver(const KeyEvent& event) {
  keyHandlers_.anyNewestFirst([&](const KeyHandler& handler) { return handler(event); });
}

void Input::deliver(const QueuedTouch& touch) {
  if (touch.phase == TouchPhase::began) {
    // A lost release must not leave whoever holds that finger waiting for ever.
    if (fingers_.contains(touch.finger)) deliver({touch.finger, TouchPhase::cancelled, touch.position});
    // A cancel above has erased the old record, so this one starts clean.
    fingers_[touch.finger].start = touch.position;
  }
  const auto found = fingers_.find(touch.finger);
  // Moves and ends of a finger that is not known to be down are dropped.
  if (found == fingers_.end()) return;

  Finger& finger = found->second;
  // Once set it stays, so a finger that wanders off and returns makes no tap. A shift of (30, 20)
  // is 36 units and still a tap; (30, 30) is 42 and a drag.
  finger.dragged |= (touch.position - finger.start).length() > kTapSlop;
  sendTouch(touch, finger);
  if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) return;

  // If the object that took the began has gone since, the release must not tap whatever lies there
  // now.
  const bool isTap = touch.phase == TouchPhase::ended && !finger.dragged && (!finger.taken || finger.taker);
  // Erased before the tap is sent, so tap handlers find the touch and its focus already over.
  // `finger` must not be used after this.
  fingers_.erase(found);
  if (isTap) sendTap(touch.position);
}

void Input::sendTouch(const QueuedTouch& touch, Finger& finger) {
  // The list is made before any handler runs, and a handler may remove objects or their handlers,
  // hence the checks on each turn.
  for (const auto& listener : finger.focus ? std::vector{finger.focus} : listenersAt(touch.position)) {
    if (!listener || !listener->hearsTouches()) continue;
    // A copy, since a handler may replace itself.
    const TouchHandler handler = listener->handlers_->touch;
    if (!handler({*listener, touch.phase, touch.finger, touch.position, finger.start})) continue;
    if (touch.phase == TouchPhase::began) {
      finger.taken = true;
      finger.taker = listener;
    }
    return;
  }
}

void Input::sendTap(Vec2 position) {
  // Searched anew, since the touch handlers may just have changed what lies here.
  for (const auto& listener : listenersAt(position)) {
    if (!listener || !listener->hearsTaps()) continue;
    const TapHandler handler = listener->handlers_->tap;
    if (handler({*listener, position})) return;
  }
}

}  // namespace wz
