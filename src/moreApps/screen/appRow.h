#pragma once

#include <string>

#include "runtime/core/handle.h"
#include "runtime/display/group.h"
#include "runtime/display/picture.h"

namespace wz {

struct AppDisplayInfo;

// In content units.
struct RowLayout {
  float scale;
  float icon;
  float pitch;  // from row to row
  float titleSize, descriptionSize, watchSize, pillSize;
  float widthBesideBigPill, widthBesideSmallPill;
};

// A large screen shows smaller rows.
const RowLayout& rowLayoutFor(int pixelWidth);

// One app: icon, title, description, a pill that leads to its store page, and perhaps a label that shows its video.
// The origin is the middle of the list, level with the icon's centre.
class AppRow : public Group {
 public:
  struct Def {
    const AppDisplayInfo& info;
    const RowLayout& layout;
    bool isOwn = false;
    bool onAndroid = false;
    std::string watchLabel;
    Callback onStore, onWatch;
  };

  AppRow(Spawn spawn, const Def& def);

  bool isBundle() const { return isBundle_; }
  // Fades the picture in over the placeholder; a null one is skipped.
  void setIcon(const PicturePtr& picture);

 private:
  bool addPill(const Def& def);
  void addTexts(const Def& def, float descriptionWidth);
  float addWatchLabel(Group& column, const Def& def, float top);

  bool isBundle_;
  Callback onStore_;  // empty without a store page
  DisplayObject& placeholder_;
};

}  // namespace wz
