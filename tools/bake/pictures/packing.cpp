#include "bake/pictures/packing.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace wz::bake {
namespace {

constexpr int kWidthStep = 32;  // pixels

// Packs the cells into a strip of that width and the page's height. Returns the bounds when all of them fit, and in any
// case says which did.
std::optional<PixelRect> packWithin(int width, int height, std::vector<PixelRect>& cells, std::vector<bool>& packed) {
  std::vector<stbrp_rect> rects(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    rects[i].w = cells[i].width;
    rects[i].h = cells[i].height;
  }
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  const bool all = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;

  PixelRect bounds;
  packed.assign(cells.size(), false);
  for (size_t i = 0; i < cells.size(); ++i) {
    packed[i] = rects[i].was_packed != 0;
    if (!packed[i]) continue;
    cells[i].x = rects[i].x;
    cells[i].y = rects[i].y;
    bounds.width = std::max(bounds.width, cells[i].x + cells[i].width);
    bounds.height = std::max(bounds.height, cells[i].y + cells[i].height);
  }
  return all ? std::optional(bounds) : std::nullopt;
}

// Small, and square rather than long: graphics cards limit a texture's sides.
double cost(const PixelRect& bounds) {
  return 1.0 * bounds.width * bounds.height * std::sqrt(std::max(bounds.width, bounds.height));
}

// The smallest page that holds all of these cells; nothing when they do not fit into one.
std::optional<PixelRect> packPage(std::vector<PixelRect>& cells, int side) {
  std::optional<PixelRect> best;
  std::vector<PixelRect> trial = cells;
  std::vector<bool> packed;
  for (int width = kWidthStep; width <= side; width += kWidthStep) {
    const std::optional<PixelRect> bounds = packWithin(width, side, trial, packed);
    if (!bounds || (best && cost(*bounds) >= cost(*best))) continue;
    best = bounds;
    cells = trial;
  }
  return best;
}

}  // namespace

std::vector<PixelRect> pack(std::vector<PlacedCell>& cells, int pageSide) {
  for (const PlacedCell& cell : cells) {
    if (cell.place.width > pageSide || cell.place.height > pageSide) {
      throw std::runtime_error(fmt::format("a frame of {0} x {1} pixels does not fit into {2} x {2}", cell.place.width,
                                           cell.place.height, pageSide));
    }
  }
  // Each page takes all the cells that are left when they fit, else what fits of them on a full page, which is then
  // made as small as it can be.
  std::vector<size_t> left(cells.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<PixelRect> pages;
  while (!left.empty()) {
    std::vector<PixelRect> rects;
    for (const size_t i : left) rects.push_back(cells[i].place);
    std::vector<bool> packed(rects.size(), true);
    if (!packPage(rects, pageSide)) packWithin(pageSide, pageSide, rects, packed);

    std::vector<size_t> onPage, later;
    std::vector<PixelRect> pageRects;
    for (size_t k = 0; k < left.size(); ++k) {
      (packed[k] ? onPage : later).push_back(left[k]);
      if (packed[k]) pageRects.push_back(rects[k]);
    }
    if (onPage.empty()) throw std::logic_error("a page took no frame");
    pages.push_back(*packPage(pageRects, pageSide));
    for (size_t k = 0; k < onPage.size(); ++k) {
      cells[onPage[k]] = {.page = static_cast<int>(pages.size()) - 1, .place = pageRects[k]};
    }
    left = std::move(later);
  }
  return pages;
}

}  // namespace wz::bake
