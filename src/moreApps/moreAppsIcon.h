#pragma once

#include <functional>
#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"
#include "runtime/display/picture.h"

namespace wz {

// The featured app's picture and caption, on a plate in the bottom-left corner. It starts parked below the screen.
class MoreAppsIcon : public Group {
 public:
  struct Def {
    PicturePtr picture;
    std::string caption;
    float sizeOff = 0;
    std::function<bool()> mayBeTapped;  // asked only while it stands still
    Callback onTapped;
  };

  MoreAppsIcon(Spawn spawn, const Def& def);

  void doShow(float alpha);
  void hide();
  void fadeTo(float alpha);

 private:
  float addParts(const Def& def);
  void place(float plateHeight);
  void slideTo(float y);

  float finalY_ = 0;
  float hideY_ = 0;
};

}  // namespace wz
