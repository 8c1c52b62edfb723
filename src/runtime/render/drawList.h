#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/display/blend.h"
#include "runtime/render/pixels.h"

namespace wz {

class TextureSource;

inline constexpr int kMaxBatchTextures = 4;
inline constexpr int kMaxMasks = 2;

struct Vertex {
  Vec2 position;  // fractions of the visible area, from its top left
  Vec2 uv;
  Rgba color;
  float slot = 0;  // which of its batch's textures
  std::array<Vec2, kMaxMasks> maskUv = {};
};

// What all the triangles of one draw call must agree on.
struct DrawState {
  Blend blend;
  std::array<const TextureSource*, kMaxMasks> masks = {};  // the unused ones, at the end, are null

  bool operator==(const DrawState&) const = default;
};

// One draw call.
struct Batch {
  DrawState state;
  std::vector<const TextureSource*> textures;  // null stands for plain colour
  std::vector<std::uint32_t> indices;
  float area = 0;  // the share of the screen it fills
};

// The triangles of one picture, sorted into few draw calls. A mesh may join an earlier batch as long as nothing drawn
// after that batch overlaps it, so the result is the same as drawing in order.
class DrawList {
 public:
  void clear();

  // Adds the quads between a grid of vertices, given row after row.
  void addGrid(const DrawState& state, const TextureSource* texture, std::span<const Vertex> grid, int columns);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  // The screen is cut into this many cells each way to find overlaps.
  static constexpr int kCells = 64;

  template <class Visit>
  void forEachCell(const Bounds& bounds, Visit visit);
  std::size_t batchFor(const DrawState& state, const TextureSource* texture, float area, std::size_t earliest);

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::array<std::uint32_t, kCells* kCells> topBatch_ = {};  // for each cell, the last batch that draws in it
};

}  // namespace wz
