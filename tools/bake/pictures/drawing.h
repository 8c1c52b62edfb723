#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/pictures/bitmap.h"

namespace wz::bake {

constexpr int kMaxImageSide = 8192;  // pixels

struct Picture {
  std::string name;
  bool isJpeg = false;
  bool isTrimmed = false;
  Bitmap bitmap;  // full size
};

struct DrawOptions {
  int zoom = 1;
  const std::set<std::string>* only = nullptr;  // the names of the pictures that are wanted
};

// Draws every picture of a board, or the file's one picture, which is then called `name`. Throws if the SVG is broken.
std::vector<Picture> drawPictures(const std::string& svg, const std::string& name, const DrawOptions& options = {});

}  // namespace wz::bake
