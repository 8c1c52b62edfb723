#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/geometry.h"
#include "runtime/core/ref.h"
#include "runtime/display/attachment.h"
#include "runtime/display/blend.h"
#include "runtime/input/events.h"

namespace wz {

class Body;
class Group;
class Painter;
class Runtime;
struct Picture;

// The first argument of every display object's constructor. Only `Group::add` makes one, so every object has a parent
// that owns it, and is in the tree before its own constructor runs.
class Spawn {
 private:
  friend class DisplayObject;
  friend class Group;
  friend class Runtime;

  Spawn(Runtime& runtime, Group* parent) : runtime_(runtime), parent_(parent) {}

  Runtime& runtime_;
  Group* parent_;
};

// A grey-scale image that shows its object where it is white; all outside it is hidden and takes no touches.
struct Mask {
  std::shared_ptr<const Picture> picture;
  Vec2 size;
  Pose pose;  // of the image's centre, in the object's own coordinates
};

// A node of the display tree. Lengths are content units, rotations degrees clockwise.
class DisplayObject : public Owner {
 public:
  explicit DisplayObject(Spawn spawn);
  virtual ~DisplayObject();

  Runtime& runtime() const { return runtime_; }

  // ---- The tree

  // Null for the stage and for a removed object.
  Group* parent() const { return removed() ? nullptr : parent_; }
  virtual Group* asGroup() { return nullptr; }
  virtual const Group* asGroup() const { return nullptr; }

  // Takes the object and all below it out of the game at once, with all they own. The memory lasts to the end of the
  // tick, so an object may remove itself in its own handler. Harmless when repeated.
  void remove();
  bool removed() const { return expired(); }

  void toFront();
  void toBack();

  // ---- Place. Writing x, y or the rotation also moves the object's body.

  const Pose& pose() const { return pose_; }
  Vec2 position() const { return pose_.position; }
  float x() const { return pose_.position.x; }
  float y() const { return pose_.position.y; }
  float rotation() const { return pose_.rotation; }
  float xScale() const { return pose_.scale.x; }
  float yScale() const { return pose_.scale.y; }

  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setX(float x) { setPosition(x, y()); }
  void setY(float y) { setPosition(x(), y); }
  void translate(Vec2 offset) { setPosition(position() + offset); }
  void setRotation(float degrees);
  void setScale(float xScale, float yScale);
  void setScale(float scale) { setScale(scale, scale); }
  void setXScale(float xScale) { setScale(xScale, yScale()); }
  void setYScale(float yScale) { setScale(xScale(), yScale); }

  // This tick's changes of place are a jump (a reset, a wrap-around) and must not be drawn as a glide.
  void skipInterpolation();
  // The pose to draw, `progress` (0 to 1) of the way from the tick before the last to the last.
  Pose drawnPose(float progress) const;

  // ---- Size, before scaling. A group's follows from its children, and it has no anchor.

  virtual Vec2 size() const { return size_; }
  virtual void setSize(Vec2 size) { size_ = size; }
  float width() const { return size().x; }
  float height() const { return size().y; }

  // The point of the object that lies at its position, as fractions of its size; the centre by default.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(float x, float y) { anchor_ = {x, y}; }
  void setAnchorX(float x) { anchor_.x = x; }
  void setAnchorY(float y) { anchor_.y = y; }

  // ---- Coordinates

  virtual Bounds localBounds() const;
  // The bounds once the object's own coordinates have gone through `transform`.
  virtual Bounds boundsUnder(const Affine& transform) const { return transform.apply(localBounds()); }
  Bounds contentBounds() const { return boundsUnder(toContent()); }
  Affine toContent() const;
  Vec2 localToContent(Vec2 point = {}) const { return toContent().apply(point); }
  Vec2 contentToLocal(Vec2 point) const { return toContent().inverse().apply(point); }

  // ---- Look

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // A shape's or a text's colour, a picture's tint. Like the blend, it means nothing to a group.
  const Color& fillColor() const { return fillColor_; }
  void setFillColor(const Color& color) { fillColor_ = color; }
  const Blend& blend() const { return blend_; }
  void setBlend(const Blend& blend) { blend_ = blend; }

  // Null without a mask.
  Mask* mask() const { return mask_.get(); }
  // Centres an image of the resource folder on the object's position; place it through the answer's `pose`.
  Mask& setMask(std::string_view path);
  void clearMask() { mask_.reset(); }

  // Draws the object in its own coordinates. Must change nothing that the game can see.
  virtual void paint(Painter&) const {}

  // ---- Touch

  // Each replaces the object's handler and listens with it; an empty handler ends the listening.
  void onTouch(TouchHandler handler);
  void onTap(TapHandler handler);

  // Stops and resumes listening, keeping the handler.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
  bool hearsTouches() const { return touchEnabled_ && handlers_ && handlers_->touch; }
  bool hearsTaps() const { return tapEnabled_ && handlers_ && handlers_->tap; }

  // Lets the object be hit although it is itself invisible or clear. A hidden ancestor still hides it.
  bool isHitTestable() const { return hitTestable_; }
  void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }
  // Whether a point in the object's own coordinates lies on it.
  virtual bool covers(Vec2 point) const { return localBounds().contains(point); }

  // ---- Attachments: at most one of each type.

  template <class T>
  T* find() const {
    return static_cast<T*>(findAttachment(&kTypeKey<T>));
  }

  // Answers the attachment of that type, first making it from `args` when there is none.
  template <class T, class... Args>
  T& attach(Args&&... args) {
    if (T* found = find<T>()) return *found;
    return static_cast<T&>(addAttachment(&kTypeKey<T>, std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  void detach() {
    removeAttachment(&kTypeKey<T>);
  }

  // Null without a physics body.
  Body* body() const { return body_; }

 protected:
  // Called once as the object is removed, after its children and before its attachments. It is still in the tree.
  virtual void onRemove() {}

 private:
  friend class Body;
  friend class Group;
  friend class Input;

  // Its address tells one attachment type from another.
  template <class T>
  static constexpr char kTypeKey = 0;

  struct Attached {
    const void* type;
    std::unique_ptr<Attachment> attachment;
  };

  struct Handlers {
    TouchHandler touch;
    TapHandler tap;
  };

  Attachment* findAttachment(const void* type) const;
  Attachment& addAttachment(const void* type, std::unique_ptr<Attachment> attachment);
  void removeAttachment(const void* type);
  void releaseAttachments();
  void endLife();

  Pose& poseToChange();
  // The physics writes here, which the transform listener does not hear.
  void followBody(Vec2 position, float rotation);

  Runtime& runtime_;
  Group* parent_ = nullptr;
  Pose pose_;
  Pose poseBefore_;  // as the tick `changedInTick_` found it
  std::int64_t changedInTick_ = -1;
  std::int64_t jumpedInTick_ = -1;
  Vec2 size_;
  Vec2 anchor_{0.5f, 0.5f};
  Color fillColor_;
  float alpha_ = 1;
  Blend blend_;
  bool visible_ = true;
  bool hitTestable_ = false;
  bool touchEnabled_ = true;
  bool tapEnabled_ = true;
  bool leaving_ = false;
  std::unique_ptr<Mask> mask_;
  std::unique_ptr<Handlers> handlers_;
  std::vector<Attached> attachments_;
  Body* body_ = nullptr;
  TransformListener* transformListener_ = nullptr;
};

}  // namespace wz
