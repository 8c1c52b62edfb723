#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/display/picture.h"

namespace wz {

class ScrollablePage;
struct BannerEntry;

// The band of banners at the top of the catalogue, with its dots. Without banners it is empty.
class BannerCarousel : public Group {
 public:
  using LinkHandler = std::function<void(const std::string& link)>;

  static constexpr float kHeight = 600;

  BannerCarousel(Spawn spawn, const std::vector<BannerEntry>& banners, const LinkHandler& onLink);

  // Fades a page's picture in over its grey; a null one is skipped.
  void setBanner(int page, const PicturePtr& picture);
  // Brings the first banner in from the left.
  void slideIn();

 private:
  void createPager(int total);
  void createDots(int total);
  void addPage(const std::string& link, const LinkHandler& onLink);

  Ref<ScrollablePage> pager_;
  std::vector<Group*> pages_;
};

}  // namespace wz
