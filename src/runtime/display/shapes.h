#pragma once

#include "runtime/display/displayObject.h"

namespace wz {

// Something drawn with the fill colour and, when it has a stroke width, a stroke centred on its outline. Both colours
// start white. The bounds leave the stroke out.
class Shape : public DisplayObject {
 public:
  const Color& strokeColor() const { return strokeColor_; }
  void setStrokeColor(const Color& color) { strokeColor_ = color; }
  float strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(float width) { strokeWidth_ = width; }

 protected:
  Shape(Spawn spawn, Vec2 size) : DisplayObject(spawn) { DisplayObject::setSize(size); }

  void paintStroke(Painter& painter, float cornerRadius) const;

 private:
  Color strokeColor_;
  float strokeWidth_ = 0;
};

// Its edges are not smoothed, so that neighbours meet without a seam.
class Rect : public Shape {
 public:
  Rect(Spawn spawn, Vec2 size) : Shape(spawn, size) {}
  Rect(Spawn spawn, float width, float height) : Rect(spawn, Vec2{width, height}) {}

  void paint(Painter& painter) const override;
};

class RoundedRect : public Shape {
 public:
  RoundedRect(Spawn spawn, Vec2 size, float cornerRadius) : Shape(spawn, size), cornerRadius_(cornerRadius) {}
  RoundedRect(Spawn spawn, float width, float height, float cornerRadius)
      : RoundedRect(spawn, Vec2{width, height}, cornerRadius) {}

  float cornerRadius() const { return std::min({cornerRadius_, width() / 2, height() / 2}); }

  bool covers(Vec2 point) const override;
  void paint(Painter& painter) const override;

 private:
  float cornerRadius_;
};

class Circle : public RoundedRect {
 public:
  Circle(Spawn spawn, float radius) : RoundedRect(spawn, 2 * radius, 2 * radius, radius) {}

  float radius() const { return cornerRadius(); }
};

// A straight stroke, 1 unit wide at first. The points are in the parent's coordinates; its position is `from`.
class Line : public Shape {
 public:
  Line(Spawn spawn, Vec2 from, Vec2 to);

  Vec2 from() const { return position(); }
  Vec2 to() const { return position() + span_; }
  // A jump, never drawn as a glide.
  void setPoints(Vec2 from, Vec2 to);

  Vec2 size() const override { return localBounds().size(); }
  Bounds localBounds() const override { return Bounds{}.joined(Bounds::around(span_)); }
  bool covers(Vec2) const override { return false; }
  void paint(Painter& painter) const override;

 private:
  Vec2 span_;
};

}  // namespace wz
