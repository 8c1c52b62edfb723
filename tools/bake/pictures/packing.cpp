#include "bake/pictures/packing.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "bake/pictures/drawing.h"

namespace wz::bake {
namespace {

constexpr int kWidthStep = 32;  // pixels

std::optional<PixelRect> packWithin(int width, std::vector<PixelRect>& cells) {
  std::vector<stbrp_rect> rects(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    rects[i].w = cells[i].width;
    rects[i].h = cells[i].height;
  }
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxImageSide, nodes.data(), width);
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

  PixelRect bounds;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].x = rects[i].x;
    cells[i].y = rects[i].y;
    bounds.width = std::max(bounds.width, cells[i].x + cells[i].width);
    bounds.height = std::max(bounds.height, cells[i].y + cells[i].height);
  }
  return bounds;
}

// Small, and square rather than long: graphics cards limit a texture's sides.
double cost(const PixelRect& bounds) {
  return 1.0 * bounds.width * bounds.height * std::sqrt(std::max(bounds.width, bounds.height));
}

}  // namespace

PixelRect pack(std::vector<PixelRect>& cells) {
  std::optional<PixelRect> best;
  std::vector<PixelRect> trial = cells;
  for (int width = kWidthStep; width <= kMaxImageSide; width += kWidthStep) {
    const std::optional<PixelRect> bounds = packWithin(width, trial);
    if (!bounds || (best && cost(*bounds) >= cost(*best))) continue;
    best = bounds;
    cells = trial;
  }
  if (!best) throw std::runtime_error(fmt::format("the frames do not fit into {0} x {0} pixels", kMaxImageSide));
  return *best;
}

}  // namespace wz::bake
