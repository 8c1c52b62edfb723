/*
 * Gathers grids of vertices into batches without changing what the picture looks like. For each
 * grid, addGrid() looks up the latest batch drawn in the screen cells that it touches, takes the
 * first batch from there on that accepts it, or else a new one, and notes the choice in those
 * cells. The cells hold indexes into the batches, so clear() has to reset both together.
 */
#include "runtime/render/drawList.h"

#include <algorithm>

namespace wz {
namespace {

// On a software driver a pixel costs over twice as much in a batch of several textures, so only small things share
// one: up to this share of the screen.
constexpr float kMostMixedArea = 0.06f;

// Needs at least one vertex. Cutting to the screen also keeps the cell numbers worked out from the
// result in range.
Bounds boundsOnScreen(std::span<const Vertex> vertices) {
  Bounds bounds = Bounds::around(vertices.front().position);
  for (const Vertex& vertex : vertices) bounds = bounds.joined(Bounds::around(vertex.position));
  return bounds.within({0, 0, 1, 1});
}

bool accepts(const Batch& batch, const DrawState& state, const TextureSource* texture, float area) {
  if (batch.state != state) return false;
  const bool known = std::ranges::find(batch.textures, texture) != batch.textures.end();
  // More of a batch's only texture is welcome at any size; the area limit below concerns mixing.
  if (known && batch.textures.size() == 1) return true;
  // A batch that fills 0.05 refuses a further 0.02 here, even if it knows the texture.
  return batch.area + area <= kMostMixedArea && (known || batch.textures.size() < kMaxBatchTextures);
}

float slotFor(Batch& batch, const TextureSource* texture) {
  // For a texture not found, the distance equals the size, which is just the slot that push_back()
  // then fills.
  const auto slot = std::ranges::find(batch.textures, texture) - batch.textures.begin();
  if (slot == std::ssize(batch.textures)) batch.textures.push_back(texture);
  return static_cast<float>(slot);
}

}  // namespace

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
  topBatch_.fill(0);
}

void DrawList::addGrid(const DrawState& state, const TextureSource* texture, std::span<const Vertex> grid,
                       int columns) {
  const Bounds bounds = boundsOnScreen(grid);
  // Written as a negation so that NaN is turned away as well.
  if (!(bounds.width() > 0 && bounds.height() > 0)) return;
  const float area = bounds.width() * bounds.height();

  std::uint32_t earliest = 0;
  // Over cells last drawn by batches 0 and 3, the search starts at 3. Batch 3 itself will do,
  // since triangles within a batch are drawn in order.
  forEachCell(bounds, [&](std::uint32_t top) { earliest = std::max(earliest, top); });
  const auto chosen = static_cast<std::uint32_t>(batchFor(state, texture, area, earliest));
  forEachCell(bounds, [&](std::uint32_t& top) { top = chosen; });

  Batch& batch = batches_[chosen];
  batch.area += area;
  const float slot = slotFor(batch, texture);
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const Vertex& vertex : grid) vertices_.emplace_back(vertex).slot = slot;

  const auto width = static_cast<std::uint32_t>(columns);
  // Three columns and two rows give quads at 0 and 1; vertex 2 ends its row and is skipped. The
  // first quad becomes 0, 1, 3 and 3, 1, 4.
  for (std::uint32_t i = 0; i + width < grid.size(); ++i) {
    if ((i + 1) % width == 0) continue;
    const std::uint32_t above = first + i;
    const std::uint32_t below = above + width;
    batch.indices.insert(batch.indices.end(), {above, above + 1, below, below, above + 1, below + 1});
  }
}

template <class Visit>
void DrawList::forEachCell(const Bounds& bounds, Visit visit) {
  // The far edge, 1.0, would give cell 64, so it is held to 63.
  const auto cellOf = [](float fraction) { return std::min(static_cast<int>(fraction * kCells), kCells - 1); };
  const int firstColumn = cellOf(bounds.xMin);
  const int lastColumn = cellOf(bounds.xMax);
  for (int row = cellOf(bounds.yMin), lastRow = cellOf(bounds.yMax); row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) visit(topBatch_[row * kCells + column]);
  }
}

std::size_t DrawList::batchFor(const DrawState& state, const TextureSource* texture, float area, std::size_t earliest) {
  for (std::size_t i = earliest; i < batches_.size(); ++i) {
    if (accepts(batches_[i], state, texture, area)) return i;
  }
  batches_.push_back({.state = state});
  return batches_.size() - 1;
}

}  // namespace wz
