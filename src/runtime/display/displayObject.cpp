/*
 * Runs the life of a node of the display tree, from its adoption by a parent to its removal, and
 * keeps its pose, bounds and attachments. The setters write through poseToChange(), which first
 * saves the pose the tick began with, and drawnPose() blends the two for the screen. remove() runs
 * endLife() while the object still hangs in the tree, then takes it from its parent and leaves the
 * memory to the runtime until the tick is over.
 */
#include "runtime/display/displayObject.h"

#include "runtime/display/artLibrary.h"
#include "runtime/display/group.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Nothing glides or spins this far in one tick, so such a change is a jump even when nobody said so.
constexpr float kLongestGlide = 600;
constexpr float kWidestTurnDeg = 170;

// A mask whose image is missing hides nothing.
constexpr Vec2 kMissingMaskSize{1e6f, 1e6f};

// A mirrored scale jumps: gliding from 1 to -1 would pass through 0 and show the object squeezed
// to nothing halfway.
float drawnScale(float before, float now, float progress) {
  const bool mirrored = before * now < 0;
  return mirrored ? now : std::lerp(before, now, progress);
}

}  // namespace

DisplayObject::DisplayObject(Spawn spawn) : runtime_(spawn.runtime_) {
  skipInterpolation();
  if (!spawn.parent_) return;
  spawn.parent_->adopt(std::unique_ptr<DisplayObject>(this), spawn.parent_->numChildren());
  // A handler that has removed its own object may still build in it; what it builds never lives.
  if (spawn.parent_->removed()) expire();
}

DisplayObject::~DisplayObject() {
  releaseAttachments();
  // Only when a constructor threw does a parent still hold the object.
  if (parent_) static_cast<void>(parent_->give(*this).release());
}

void DisplayObject::remove() {
  // leaving_ stops a second remove() made from onRemove() or an attachment's release(), while
  // removed() is still false.
  if (leaving_ || removed()) return;
  endLife();
  if (parent_) runtime_.freeAfterTick(parent_->give(*this));
}

void DisplayObject::endLife() {
  leaving_ = true;
  if (Group* group = asGroup()) group->removeChildren();
  onRemove();
  releaseAttachments();
  // Once more, for what those two steps may have built.
  if (Group* group = asGroup()) group->removeChildren();
  // Expiring comes last so that parent() still answers in onRemove() and release().
  expire();
}

void DisplayObject::toFront() {
  if (parent()) parent_->insert(*this);
}

void DisplayObject::toBack() {
  if (parent()) parent_->insertAt(0, *this);
}

Pose& DisplayObject::poseToChange() {
  // Only a tick's first write saves the old pose. When x goes from 10 to 20 and then 25 in one
  // tick, poseBefore_ keeps 10, and drawnPose(0.5) gives 17.5.
  if (changedInTick_ != runtime_.tickCount()) {
    changedInTick_ = runtime_.tickCount();
    poseBefore_ = pose_;
  }
  return pose_;
}

void DisplayObject::setPosition(Vec2 position) {
  poseToChange().position = position;
  if (transformListener_) transformListener_->onTransformWritten();
}

void DisplayObject::setRotation(float degrees) {
  poseToChange().rotation = degrees;
  if (transformListener_) transformListener_->onTransformWritten();
}

void DisplayObject::setScale(float xScale, float yScale) { poseToChange().scale = {xScale, yScale}; }

// Leaves transformListener_ alone, since these values come from the body and need not be sent back
// to it.
void DisplayObject::followBody(Vec2 position, float rotation) {
  Pose& pose = poseToChange();
  pose.position = position;
  pose.rotation = rotation;
}

void DisplayObject::skipInterpolation() { jumpedInTick_ = runtime_.tickCount(); }

Pose DisplayObject::drawnPose(float progress) const {
  // A pose last written in an earlier tick is at rest and its poseBefore_ is out of date, so the
  // two are not blended.
  if (changedInTick_ != runtime_.tickCount() || jumpedInTick_ == changedInTick_) return pose_;
  if ((pose_.position - poseBefore_.position).length() > kLongestGlide) return pose_;
  // From 179 to -179 degrees is a small turn but a difference of 358, and blending the numbers
  // would spin the object almost all the way round. The position still glides.
  const bool wrapped = std::abs(pose_.rotation - poseBefore_.rotation) > kWidestTurnDeg;
  return {.position = lerp(poseBefore_.position, pose_.position, progress),
          .scale = {drawnScale(poseBefore_.scale.x, pose_.scale.x, progress),
                    drawnScale(poseBefore_.scale.y, pose_.scale.y, progress)},
          .rotation = wrapped ? pose_.rotation : std::lerp(poseBefore_.rotation, pose_.rotation, progress)};
}

Bounds DisplayObject::localBounds() const {
  const auto [w, h] = size();
  return {-anchor_.x * w, -anchor_.y * h, (1 - anchor_.x) * w, (1 - anchor_.y) * h};
}

Affine DisplayObject::toContent() const {
  Affine transform = Affine::of(pose_);
  for (const DisplayObject* above = parent_; above; above = above->parent_) {
    // The parent's transform goes on the left, so it applies after those below it. This is the
    // tick's pose, not the drawn one.
    transform = Affine::of(above->pose_) * transform;
  }
  return transform;
}

Mask& DisplayObject::setMask(std::string_view path) {
  const PicturePtr picture = runtime_.art().picture(path);
  mask_ = std::make_unique<Mask>(Mask{picture, picture->texture ? picture->size : kMissingMaskSize});
  return *mask_;
}

void DisplayObject::onTouch(TouchHandler handler) {
  if (!handlers_) handlers_ = std::make_unique<Handlers>();
  handlers_->touch = std::move(handler);
  touchEnabled_ = true;
}

void DisplayObject::onTap(TapHandler handler) {
  if (!handlers_) handlers_ = std::make_unique<Handlers>();
  handlers_->tap = std::move(handler);
  tapEnabled_ = true;
}

Attachment* DisplayObject::findAttachment(const void* type) const {
  for (const Attached& attached : attachments_) {
    if (attached.type == type) return attached.attachment.get();
  }
  return nullptr;
}

Attachment& DisplayObject::addAttachment(const void* type, std::unique_ptr<Attachment> attachment) {
  return *attachments_.emplace_back(Attached{type, std::move(attachment)}).attachment;
}

void DisplayObject::removeAttachment(const void* type) {
  const auto found = std::ranges::find(attachments_, type, &Attached::type);
  if (found == attachments_.end()) return;
  // Moved out of the list before release() runs, so that release() no longer finds it and may
  // attach or detach others without upsetting this call.
  std::unique_ptr<Attachment> attachment = std::move(found->attachment);
  attachments_.erase(found);
  attachment->release();
  runtime_.freeAfterTick(std::move(attachment));
}

// Newest first, since a later attachment may rest on an earlier one, as a drag does on the body.
void DisplayObject::releaseAttachments() {
  while (!attachments_.empty()) removeAttachment(attachments_.back().type);
}

}  // namespace wz
