#pragma once

#include <span>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/geometry.h"
#include "runtime/render/drawList.h"

namespace wz {

class DisplayObject;
class Runtime;
struct Mask;

struct GridPoint {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Walks the display tree and turns it into a draw list. Each leaf paints itself through it, in its own coordinates;
// the painter adds the place, alpha, blend and masks, and drops what cannot be seen.
class Painter {
 public:
  // `progress` is how far, from 0 to 1, the picture lies between the last two ticks.
  Painter(DrawList& list, const Runtime& runtime, float screenPixelsPerUnit, float progress);

  void paintTree(const DisplayObject& object);

  // ---- For the leaf that is painting itself

  // The game time that the picture shows.
  double seconds() const { return seconds_; }
  // Of the leaf's own units.
  float pixelsPerUnit() const;
  // False when all of the box is off screen or masked away.
  bool canShow(const Bounds& box) const { return context_.toContent.apply(box).overlaps(context_.clip); }

  // A null texture is plain colour. `place` takes the box into the leaf's coordinates.
  void quad(const TextureSource* texture, const Bounds& box, const Bounds& uv, const Color& color,
            const Affine& place = {});
  // The quads between the points, which are given row after row.
  void grid(const TextureSource* texture, std::span<const GridPoint> points, int columns);

 private:
  struct ActiveMask {
    const TextureSource* texture = nullptr;
    Affine contentToUv;
  };

  // What an object inherits from those above it.
  struct Context {
    Affine toContent;
    float alpha = 1;
    Bounds clip;
    std::array<ActiveMask, kMaxMasks> masks = {};  // innermost first; any further out only narrow `clip`
  };

  void enterMask(const Mask& mask);

  DrawList& list_;
  Affine contentToScreen_;
  float screenPixelsPerUnit_;
  float progress_;
  double seconds_;
  Context context_;
  Blend blend_;
  std::vector<Vertex> scratch_;
};

}  // namespace wz
