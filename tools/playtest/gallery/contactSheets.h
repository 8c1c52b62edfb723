#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display/group.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/runtime.h"

namespace wz {

// Pages of captioned specimens, drawn one after the other by the game's renderer, with the full-size art. It has a
// runtime of its own with no game in it.
class ContactSheets {
 public:
  ContactSheets(std::string folder, std::uint64_t seed);

  Runtime& runtime() { return runtime_; }
  bool hadErrors() const { return hadErrors_; }

  // Starts a page of `columns` by `rows` cells. Specimens are scaled so that one of `extent`, in their own
  // coordinates, fills a cell.
  void beginPage(int columns, int rows, const Bounds& extent);
  // The next cell, in reading order. Make the specimen in it.
  Group& addCell(std::string_view caption);
  // Lets the time pass, and saves the page as NAME.png in the folder. Throws when it cannot.
  void savePage(std::string_view name, Ms after = 0ms);

 private:
  std::string folder_;
  bool hadErrors_ = false;
  Runtime runtime_;
  OffscreenRenderer renderer_;

  int columns_ = 1;
  int cells_ = 0;
  Vec2 cellSize_;
  Bounds extent_;
};

}  // namespace wz
