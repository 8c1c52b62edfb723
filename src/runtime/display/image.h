#pragma once

#include <optional>
#include <string_view>

#include "runtime/display/displayObject.h"
#include "runtime/display/imageSheet.h"

namespace wz {

// A picture, tinted by the fill colour. A trimmed frame is placed by its untrimmed size; its bounds are what is left.
class Image : public DisplayObject {
 public:
  // A file of the resource folder, at its own size or stretched to the size given.
  Image(Spawn spawn, std::string_view path);
  Image(Spawn spawn, std::string_view path, Vec2 size);
  Image(Spawn spawn, std::string_view path, float width, float height) : Image(spawn, path, Vec2{width, height}) {}
  // A frame of a sheet.
  Image(Spawn spawn, const SheetPtr& sheet, std::string_view frameName);
  // Any picture, such as one from another folder: `runtime.art().picture(name, Folder::temporary)`.
  Image(Spawn spawn, PicturePtr picture);

  const Picture& picture() const { return *picture_; }
  // The image takes the new picture's size.
  void setPicture(PicturePtr picture);

  // While it wobbles the picture ripples, as if seen through water: gently at amplitude 15, wildly at 130.
  std::optional<float> wobble() const { return wobble_; }
  void setWobble(float amplitude) { wobble_ = amplitude; }
  void clearWobble() { wobble_.reset(); }

  Bounds localBounds() const override;
  void paint(Painter& painter) const override;

 private:
  void paintWobbling(Painter& painter) const;

  PicturePtr picture_;
  std::optional<float> wobble_;
};

}  // namespace wz
