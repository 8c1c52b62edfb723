/*
 * Turns strokes, rounded boxes and lines into grids of coloured points, one row for each offset
 * from the outline, and lets the painter blend the colours between rows. Rows whose colour fades
 * to nothing about a pixel further out make the smooth edges. Closed outlines go through
 * paintRings, while a line builds its own grid from the same stroke profile.
 */
#include "runtime/display/shapes.h"

#include <array>

#include "runtime/render/painter.h"

namespace wz {
namespace {

constexpr int kMostStepsInCorner = 48;

// The outline of a rounded box, moved outward by `offset`, in one colour.
struct Ring {
  float offset;
  Color color;
};

Color faded(Color color, float factor) {
  color.a *= factor;
  return color;
}

// Enough that no step strays a tenth of a pixel from the arc.
int stepsInCorner(float radiusInPixels) {
  // A radius of 30 pixels gives 10 steps. A sharp corner still gets one, since appendRing divides
  // by the number of steps.
  return std::clamp(static_cast<int>(std::ceil(1.8f * std::sqrt(radiusInPixels))), 1, kMostStepsInCorner);
}

void appendRing(std::vector<GridPoint>& grid, const Bounds& box, float cornerRadius, int steps, const Ring& ring) {
  // In the order of the angles: corner 0 covers 0 to 90 degrees, where cosine and sine are both
  // positive, and so on round.
  constexpr Vec2 kCornersClockwise[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  // A sharp corner stays sharp at any offset.
  const float radius = cornerRadius > 0 ? std::max(cornerRadius + ring.offset, 0.f) : 0;
  // From the box's centre to the pivot of a corner. Once an inward offset has used up the radius,
  // the pivots move in instead: a 100 by 60 box with corners of 10 and an offset of -20 has radius
  // 0 and a reach of 30 by 10.
  const Vec2 reach{std::max(box.width() / 2 + ring.offset - radius, 0.f),
                   std::max(box.height() / 2 + ring.offset - radius, 0.f)};
  const std::size_t first = grid.size();
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 side = kCornersClockwise[corner];
    const Vec2 pivot = box.centre() + Vec2{side.x * reach.x, side.y * reach.y};
    for (int step = 0; step <= steps; ++step) {
      const float angle = kPi / 2 * (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps));
      grid.push_back({pivot + Vec2{std::cos(angle), std::sin(angle)} * radius, {}, ring.color});
    }
  }
  // Repeats the first point to close the ring, so each row has 4 * (steps + 1) + 1 points.
  grid.push_back(grid[first]);
}

// Fills the bands between the rings, innermost first. A band one pixel wide that fades to nothing is a smooth edge.
void paintRings(Painter& painter, const Bounds& box, float cornerRadius, std::span<const Ring> rings) {
  // The last ring must be the outermost, as it alone decides whether anything shows.
  if (!painter.canShow(box.grownBy(rings.back().offset))) return;
  // One count for all the rings, since the rows of a grid must be equally long.
  const int steps = stepsInCorner(std::max(cornerRadius, 0.f) * painter.pixelsPerUnit());
  std::vector<GridPoint> grid;
  for (const Ring& ring : rings) appendRing(grid, box, cornerRadius, steps, ring);
  painter.grid(nullptr, grid, static_cast<int>(grid.size() / rings.size()));
}

// Across a stroke, from one side to the other. A stroke thinner than a pixel is drawn fainter instead.
std::array<Ring, 4> strokeProfile(float width, const Color& color, float pixel) {
  // With a width of 4 and a pixel of 1, the offsets are -2.5, -1.5, 1.5 and 2.5, and the colour is
  // at half strength at 2, the true edge.
  const float core = std::max(width - pixel, 0.f) / 2;
  const Color solid = faded(color, std::min(width / pixel, 1.f));
  return {{{-core - pixel, faded(color, 0)}, {-core, solid}, {core, solid}, {core + pixel, faded(color, 0)}}};
}

}  // namespace

void Shape::paintStroke(Painter& painter, float cornerRadius) const {
  if (strokeWidth_ <= 0) return;
  paintRings(painter, localBounds(), cornerRadius,
             strokeProfile(strokeWidth_, strokeColor_, 1 / painter.pixelsPerUnit()));
}

void Rect::paint(Painter& painter) const {
  painter.quad(nullptr, localBounds(), {}, fillColor());
  paintStroke(painter, 0);
}

bool RoundedRect::covers(Vec2 point) const {
  const Bounds box = localBounds();
  const Vec2 offset = point - box.centre();
  // How far the point lies past the corner's pivot on each axis, zero along the straight parts. In
  // a 100 by 60 box with corners of 10, an offset of (49, 29) gives (9, 9), whose length of 12.7
  // is a miss.
  const Vec2 beyondPivot{std::max(std::abs(offset.x) - box.width() / 2 + cornerRadius(), 0.f),
                         std::max(std::abs(offset.y) - box.height() / 2 + cornerRadius(), 0.f)};
  return beyondPivot.length() <= cornerRadius();
}

void RoundedRect::paint(Painter& painter) const {
  if (fillColor().a > 0) {
    const float halfPixel = 0.5f / painter.pixelsPerUnit();
    // So far inward that the innermost ring shrinks to the box's centre and the first band fills
    // the whole inside.
    const float centre = -std::max(width(), height());
    const Ring rings[] = {{centre, fillColor()}, {-halfPixel, fillColor()}, {halfPixel, faded(fillColor(), 0)}};
    paintRings(painter, localBounds(), cornerRadius(), rings);
  }
  paintStroke(painter, cornerRadius());
}

Line::Line(Spawn spawn, Vec2 from, Vec2 to) : Shape(spawn, {}) {
  setStrokeWidth(1);
  setPoints(from, to);
}

void Line::setPoints(Vec2 from, Vec2 to) {
  setPosition(from);
  skipInterpolation();
  span_ = to - from;
}

void Line::paint(Painter& painter) const {
  // A line without length has no direction to divide out below.
  if (span_ == Vec2{} || !painter.canShow(localBounds().grownBy(strokeWidth()))) return;
  const Vec2 sideways = Vec2{-span_.y, span_.x} / span_.length();
  std::array<GridPoint, 8> grid;
  auto point = grid.begin();
  for (const auto& [offset, color] : strokeProfile(strokeWidth(), strokeColor(), 1 / painter.pixelsPerUnit())) {
    *point++ = {sideways * offset, {}, color};
    *point++ = {span_ + sideways * offset, {}, color};
  }
  painter.grid(nullptr, grid, 2);
}

}  // namespace wz
