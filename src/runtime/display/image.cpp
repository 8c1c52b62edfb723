#include "runtime/display/image.h"

#include "runtime/display/artLibrary.h"
#include "runtime/render/painter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kWobbleColumns = 16;
constexpr int kWobbleRows = 6;
constexpr float kWobbleUnitsPerAmplitude = 0.16f;
constexpr float kWobbleWavesAcross = 1.5f;
constexpr float kWobbleWavesDown = 0.75f;
constexpr double kWobblePeriodSeconds = 1.7;

// How far the point `at` (fractions of the picture) has moved, from -1 to 1. The sides stay where they are, and so
// does the anchor's row, so that water keeps to its pool and a tail to its body.
Vec2 ripple(Vec2 at, float anchorY, float phase) {
  const float freedom = std::abs(at.y - anchorY) / std::max(anchorY, 1 - anchorY);
  const float across = std::sin(2 * kPi * (phase + at.y * kWobbleWavesDown)) * std::sin(kPi * at.x);
  const float down = std::sin(2 * kPi * (phase + at.x * kWobbleWavesAcross));
  return Vec2{across, down} * freedom;
}

}  // namespace

Image::Image(Spawn spawn, std::string_view path) : DisplayObject(spawn) { setPicture(runtime().art().picture(path)); }

Image::Image(Spawn spawn, std::string_view path, Vec2 size) : Image(spawn, path) { DisplayObject::setSize(size); }

Image::Image(Spawn spawn, const SheetPtr& sheet, std::string_view frameName) : DisplayObject(spawn) {
  setPicture(runtime().art().frame(sheet, frameName));
}

Image::Image(Spawn spawn, PicturePtr picture) : DisplayObject(spawn) { setPicture(std::move(picture)); }

void Image::setPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  DisplayObject::setSize(picture_->size);
}

Bounds Image::localBounds() const {
  const Bounds whole = DisplayObject::localBounds();
  const Bounds& trim = picture_->trim;
  const Vec2 from = whole.pointAt({trim.xMin, trim.yMin});
  const Vec2 to = whole.pointAt({trim.xMax, trim.yMax});
  return {from.x, from.y, to.x, to.y};
}

void Image::paint(Painter& painter) const {
  if (!picture_->texture) return;
  if (wobble_) {
    paintWobbling(painter);
  } else {
    painter.quad(picture_->texture.get(), localBounds(), picture_->uv, fillColor());
  }
}

// Bending a grid needs no shader of its own, and cannot stray into the sheet's next frame.
void Image::paintWobbling(Painter& painter) const {
  const Bounds box = localBounds();
  const float reach = *wobble_ * kWobbleUnitsPerAmplitude;
  if (!painter.canShow(box.grownBy(std::abs(reach)))) return;

  const auto phase = static_cast<float>(std::fmod(painter.seconds() / kWobblePeriodSeconds, 1));
  std::vector<GridPoint> grid;
  for (int row = 0; row <= kWobbleRows; ++row) {
    for (int column = 0; column <= kWobbleColumns; ++column) {
      const Vec2 at{static_cast<float>(column) / kWobbleColumns, static_cast<float>(row) / kWobbleRows};
      grid.push_back({box.pointAt(at) + ripple(at, anchor().y, phase) * reach, picture_->uv.pointAt(at), fillColor()});
    }
  }
  painter.grid(picture_->texture.get(), grid, kWobbleColumns + 1);
}

}  // namespace wz
