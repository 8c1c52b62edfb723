/*
 * Lays out captioned cells on the stage of a private runtime and writes that stage to PNG files.
 * For each page, beginPage sets the grid and empties the stage, addCell hands out scaled groups
 * one by one, and savePage runs the clock before it takes the screenshot. An error line in the log
 * at any time sets a flag that stays set for all later pages.
 */
#include "playtest/gallery/contactSheets.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "hand/hand.h"
#include "playtest/session.h"
#include "runtime/display/shapes.h"
#include "runtime/runtimeDef.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr PixelSize kPagePixels{2048, 1536};
constexpr Vec2 kPageSize{kPagePixels.width, kPagePixels.height};
constexpr Color kPaper{0.29f, 0.24f, 0.47f};
constexpr float kCaptionHeight = 26;

}  // namespace

// The log sink keeps this, so the object must not move. hadErrors_ is declared before runtime_, so
// it is ready even for a line logged while the runtime is being built.
ContactSheets::ContactSheets(std::string folder, std::uint64_t seed)
    : folder_(std::move(folder)),
      runtime_({.window = kPagePixels,
                .monitor = kPagePixels,
                .seed = seed,
                .logSink =
                    [this](std::string_view line) {
                      if (!Log::isErrorLine(line)) return;
                      hadErrors_ = true;
                      fmt::print(stderr, "{}\n", line);
                    },
                .folders = buildFolders()}),
      renderer_(kPagePixels) {
  runtime_.log().setDebugEnabled(true);
}

void ContactSheets::beginPage(int columns, int rows, const Bounds& extent) {
  columns_ = columns;
  cells_ = 0;
  cellSize_ = {kPageSize.x / columns, kPageSize.y / rows};
  extent_ = extent;

  runtime_.stage().removeChildren();
  auto& paper = runtime_.stage().add<Rect>(kPageSize);
  paper.setPosition(kPageSize / 2);
  paper.setFillColor(kPaper);
}

Group& ContactSheets::addCell(std::string_view caption) {
  const int row = cells_ / columns_;
  // The count goes up here, so row has to be worked out first. On a page of 8 by 5, cells are 256
  // by 307.2; the tenth has cells_ at 9, thus row 1 and column 1, and its top middle is at 384,
  // 307.2.
  const Vec2 topMiddle{(cells_++ % columns_ + 0.5f) * cellSize_.x, row * cellSize_.y};
  const float height = cellSize_.y - kCaptionHeight;
  const float scale = std::min(cellSize_.x / extent_.width(), height / extent_.height());

  auto& cell = runtime_.stage().add<Group>();
  cell.setScale(scale);
  // Puts the middle of the extent, not the group's origin, in the middle of the space above the
  // caption.
  cell.setPosition(topMiddle + Vec2{0, height / 2} - extent_.centre() * scale);
  auto& label = runtime_.stage().add<Text>({.text = std::string(caption), .size = kCaptionHeight * 0.75f});
  label.setPosition(topMiddle + Vec2{0, height + kCaptionHeight / 2});
  return cell;
}

void ContactSheets::savePage(std::string_view name, Ms after) {
  Hand(runtime_).wait(after);
  const std::string file = fmt::format("{}/{}.png", folder_, name);
  if (!savePng(renderer_.screenshot(runtime_), file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace wz
