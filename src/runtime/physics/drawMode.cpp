/*
 * Draws the outlines of the physics bodies on top of the stage. setDrawMode() attaches a
 * PhysicsView to the stage, and its layer is emptied and refilled with lines on each frame, so
 * nothing drawn has to be kept up to date. Detaching the view removes the layer.
 */
#include "runtime/physics/drawMode.h"

#include "runtime/display/group.h"
#include "runtime/display/shapes.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kLineWidth = 3;
constexpr float kBackdropSize = 20000;  // covers any window
constexpr Color kBackdropColor{0, 0, 0};
constexpr Color kSensorColor{0.3f, 0.6f, 1};
constexpr Color kStaticColor{0.3f, 1, 0.3f};
constexpr Color kAwakeColor{1, 0.6f, 0.2f};
constexpr Color kAsleepColor{0.6f, 0.6f, 0.6f};

Color colorOf(const Body& body) {
  // The order matters: a static sensor shows as a sensor.
  if (body.isSensor()) return kSensorColor;
  if (body.isStatic()) return kStaticColor;
  return body.isAwake() ? kAwakeColor : kAsleepColor;
}

// Each body is drawn in its object's parent, so that it lies on its picture wherever the camera is.
void drawBody(Group& layer, const Body& body) {
  const DisplayObject& object = body.object();
  if (!body.isActive() || !object.parent()) return;
  // Only position and rotation are taken from the object, because its own scale does not apply to
  // the shapes. The ancestors' transforms do count.
  const Affine toContent =
      object.parent()->toContent() * Affine::of({.position = object.position(), .rotation = object.rotation()});
  for (const Outline& outline : body.outlines()) {
    for (size_t i = 0; i < outline.size(); ++i) {
      // The remainder closes the outline: with 4 corners, the line from corner 3 runs to corner 0.
      auto& line = layer.add<Line>(toContent.apply(outline[i]), toContent.apply(outline[(i + 1) % outline.size()]));
      line.setStrokeColor(colorOf(body));
      line.setStrokeWidth(kLineWidth);
    }
  }
}

// Hangs on the stage, whose topmost child it keeps redrawing.
class PhysicsView : public Attachment {
 public:
  PhysicsView(Runtime& runtime, DrawMode mode) : layer_(runtime.stage().add<Group>()) {
    runtime.onFrame(*layer_, [&layer = *layer_, mode] {
      layer.removeChildren();
      layer.toFront();
      if (mode == DrawMode::debug) layer.add<Rect>(kBackdropSize, kBackdropSize).setFillColor(kBackdropColor);
      for (const Body* body : layer.runtime().physics().bodies()) drawBody(layer, *body);
    });
  }

  void release() override {
    if (layer_) layer_->remove();
  }

 private:
  Ref<Group> layer_;
};

}  // namespace

void setDrawMode(Runtime& runtime, DrawMode mode) {
  // Goes first so that changing from hybrid to debug leaves no second layer behind.
  runtime.stage().detach<PhysicsView>();
  if (mode != DrawMode::normal) runtime.stage().attach<PhysicsView>(runtime, mode);
}

}  // namespace wz
