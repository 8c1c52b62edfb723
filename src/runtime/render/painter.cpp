/*
 * Walks display objects and turns what they paint into vertices for a DrawList. paintTree()
 * extends the inherited context with the object's pose, alpha and mask, lets the object paint, and
 * puts the old context back for its siblings. While painting, the object calls quad() or grid(),
 * which take its points to content coordinates and then to fractions of the screen.
 */
#include "runtime/render/painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/group.h"
#include "runtime/display/picture.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Takes the box to the square from (0, 0) to (1, 1).
Affine toFractionsOf(const Bounds& box) {
  // The matrix takes the unit square to the box, so its inverse does the reverse: in a box from
  // 100 to 300, 200 becomes 0.5.
  return Affine{box.width(), 0, 0, box.height(), box.xMin, box.yMin}.inverse();
}

std::uint8_t toByte(float fraction) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255));
}

// A premultiplied colour that covers nothing only adds its light, so additive things need no batch of their own.
Rgba vertexColor(const Color& color, float alpha, bool additive) {
  const float a = std::clamp(color.a, 0.f, 1.f) * alpha;
  // Red at half alpha becomes (128, 0, 0, 128), or (128, 0, 0, 0) when additive.
  return {toByte(color.r * a), toByte(color.g * a), toByte(color.b * a), toByte(additive ? 0 : a)};
}

}  // namespace

// At tick 10 with a progress of 0.5, the picture shows the time of tick 9.5.
Painter::Painter(DrawList& list, const Runtime& runtime, float screenPixelsPerUnit, float progress)
    : list_(list),
      contentToScreen_(toFractionsOf(runtime.screen().visible)),
      screenPixelsPerUnit_(screenPixelsPerUnit),
      progress_(progress),
      seconds_((static_cast<double>(runtime.tickCount()) - 1 + progress) / kTicksPerSecond),
      context_{.clip = runtime.screen().visible} {}

void Painter::paintTree(const DisplayObject& object) {
  // Returning before paint() leaves out everything beneath the object as well.
  if (!object.isVisible() || object.alpha() <= 0) return;
  const Context outer = context_;
  context_.toContent = outer.toContent * Affine::of(object.drawnPose(progress_));
  context_.alpha *= object.alpha();
  // Comes after the pose, because the mask is placed in the object's own coordinates.
  if (const Mask* mask = object.mask()) enterMask(*mask);

  if (context_.toContent.determinant() != 0 && context_.clip.width() > 0 && context_.clip.height() > 0) {
    // Blend is kept outside the context, so it is not inherited.
    blend_ = object.blend();
    object.paint(*this);
  }
  context_ = outer;
}

void Painter::enterMask(const Mask& mask) {
  const Affine toContent = context_.toContent * Affine::of(mask.pose);
  const Bounds box = Bounds::around({}, mask.size);
  // The clip is an upright box, so a turned mask narrows it only to the box around it.
  context_.clip = context_.clip.within(toContent.apply(box));
  if (!mask.picture->texture) return;
  // Drops the outermost mask when all places are taken; its effect on the clip remains.
  std::shift_right(context_.masks.begin(), context_.masks.end(), 1);
  context_.masks.front() = {mask.picture->texture.get(), toFractionsOf(box) * toContent.inverse()};
}

float Painter::pixelsPerUnit() const {
  // The determinant is the change in area, so scales of 2 and 8 give the mean 4. A mirrored object
  // makes it negative, hence abs().
  return screenPixelsPerUnit_ * std::sqrt(std::abs(context_.toContent.determinant()));
}

void Painter::quad(const TextureSource* texture, const Bounds& box, const Bounds& uv, const Color& color,
                   const Affine& place) {
  if (color.a <= 0 || !canShow(place.apply(box))) return;
  const auto corner = [&](Vec2 at) { return GridPoint{place.apply(box.pointAt(at)), uv.pointAt(at), color}; };
  const GridPoint corners[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
  grid(texture, corners, 2);
}

void Painter::grid(const TextureSource* texture, std::span<const GridPoint> points, int columns) {
  const bool additive = blend_ == kBlendAdd;
  // Additive colours already carry an alpha of 0, so they can share batches with normal ones.
  DrawState state{.blend = additive ? kBlendNormal : blend_};
  for (int i = 0; i < kMaxMasks; ++i) state.masks[i] = context_.masks[i].texture;

  scratch_.clear();
  for (const GridPoint& point : points) {
    const Vec2 inContent = context_.toContent.apply(point.position);
    Vertex vertex{contentToScreen_.apply(inContent), point.uv, vertexColor(point.color, context_.alpha, additive)};
    // Masks are looked up by content position, whatever the pose of the object being painted.
    for (int i = 0; i < kMaxMasks; ++i) vertex.maskUv[i] = context_.masks[i].contentToUv.apply(inContent);
    scratch_.push_back(vertex);
  }
  list_.addGrid(state, texture, scratch_, columns);
}

}  // namespace wz
