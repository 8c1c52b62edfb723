#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/picture.h"

namespace wz {

// Many pictures in one texture. Sheets come from `runtime.art().sheet(path)` and are shared by all who ask.
class ImageSheet {
 public:
  struct Frame {
    std::string name;
    Picture picture;
  };

  ImageSheet(std::string path, std::vector<Frame> frames);
  ImageSheet(const ImageSheet&) = delete;
  ImageSheet& operator=(const ImageSheet&) = delete;

  const std::string& path() const { return path_; }
  // In the order of the frame table; none when the sheet could not be loaded.
  const std::vector<Frame>& frames() const { return frames_; }

  // Null for a name that the sheet lacks.
  const Picture* find(std::string_view frameName) const;
  bool has(std::string_view frameName) const { return find(frameName) != nullptr; }

 private:
  std::string path_;
  std::vector<Frame> frames_;
  std::vector<const Frame*> byName_;
};

// Never null. Holding it keeps the sheet's texture loaded.
using SheetPtr = std::shared_ptr<const ImageSheet>;

}  // namespace wz
