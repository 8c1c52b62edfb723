/*
 * Shows the banners as pages of a ScrollablePage inside a masked band, with dots beneath. The
 * constructor creates the pager first, since both the dots and the pages are attached to it, and
 * leaves it away from page 1 so that slideIn has a distance to travel. Pages start as grey plates,
 * and setBanner fills them one by one as pictures arrive. With no banners pager_ stays empty, and
 * slideIn does nothing.
 */
#include "moreApps/screen/bannerCarousel.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/pageDots.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/common/transitions.h"
#include "moreApps/moreApps.h"
#include "moreApps/screen/palette.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// The width follows from the height at a ratio of 768 to 370, which gives about 1245 by 600.
constexpr Vec2 kBannerSize{BannerCarousel::kHeight * 768 / 370, BannerCarousel::kHeight};
constexpr float kBannerGap = 15;
constexpr float kLongestDragShare = 0.9f;
constexpr float kMaskSpareWidth = 400;
constexpr float kShadowHeight = 116, kShadowRise = 70;
constexpr float kDotsGap = 20, kDotSize = 26, kDotScale = 0.75f;
constexpr Color kDotGrey = Color::grey(0.8f);
constexpr Ms kScrollTime = 1500ms;
constexpr Ms kFadeInTime = 400ms;
constexpr int kPictureDepth = 1;  // over the grey, under the shadow

// A drag must not show what lies beyond the two neighbours.
float longestDrag(float screenWidth) {
  // Half of what three banners cover beyond the screen. At a screen width of 1536 this is (3736 -
  // 1536) / 2 = 1100, just under the usual limit of 1121, so it wins. On a screen wider than three
  // banners it is not positive, and the usual limit holds.
  const float beyondScreen = (3 * kBannerSize.x - screenWidth) / 2;
  const float usual = kLongestDragShare * kBannerSize.x;
  return beyondScreen > 0 ? std::min(usual, beyondScreen) : usual;
}

}  // namespace

BannerCarousel::BannerCarousel(Spawn spawn, const std::vector<BannerEntry>& banners, const LinkHandler& onLink)
    : Group(spawn) {
  if (banners.empty()) return;
  const int total = static_cast<int>(banners.size());
  createPager(total);
  createDots(total);
  for (const BannerEntry& banner : banners) addPage(banner.link, onLink);
  if (total > 1) {
    // Starting on page 2 without animation lets slideIn scroll back to page 1.
    pager_->gotoPage({.num = 2, .instant = true});
  } else {
    // A single banner has no second page to start from, so the pager itself is shifted left by one
    // scroll step, about 1260 units.
    pager_->setX(halfW - kBannerSize.x - kBannerGap);
  }
}

void BannerCarousel::createPager(int total) {
  const float screenWidth = runtime().screen().visible.width();
  auto& band = add<Group>();
  band.setY(kHeight / 2);
  Mask& mask = band.setMask(moreAppsImgDir + "mask.jpg");
  // The mask picture is stretched to the band's height and to 200 units beyond each side of the
  // screen. The band sits at half its height, so y = 0 is the middle of the banners.
  mask.pose = {.position = {halfW, 0}, .scale = {(screenWidth + kMaskSpareWidth) / mask.size.x, kHeight / mask.size.y}};

  pager_ = band.add<ScrollablePage>({.totalPages = total,
                                     .scrollStep = kBannerSize.x + kBannerGap,
                                     .firstPageX = halfW,
                                     .touchAreaH = kHeight,
                                     .scrollDur = kScrollTime,
                                     .isCarousel = true,
                                     .blockTouchesBelow = true,
                                     .maxDragDist = longestDrag(screenWidth),
                                     .skipDummyArea = true,
                                     .contentIsCentered = true});
  pager_->setX(halfW);
  pager_->setTouchEnabled(true);
}

void BannerCarousel::createDots(int total) {
  // The dots are children of the carousel and not of the band, because at 20 units below the
  // banners the band's mask would cut them off.
  pager_->dots = add<PageDots>(
      {.total = total,
       .x = halfW,
       .y = kHeight + kDotsGap,
       .centered = true,
       .isCarousel = true,
       .scRatio = kDotScale,
       .customGraphic = PageDots::CustomGraphic{moreAppsImgDir + "dot_white.png", kDotSize, kDotGrey, kPaidGreen}});
}

void BannerCarousel::addPage(const std::string& link, const LinkHandler& onLink) {
  Group& page = *pages_.emplace_back(&add<Group>());
  page.add<Rect>(kBannerSize).setFillColor(kPlaceholderGrey);
  auto& shadow = page.add<Image>(moreAppsImgDir + "shadow.png", kBannerSize.x, kShadowHeight);
  shadow.setAnchorY(0);
  // The shadow's top lies 70 units above the banner, where the mask hides it, so the lower 46 of
  // its 116 units show.
  shadow.setY(-kHeight / 2 - kShadowRise);
  page.onTap([link, onLink](const TapEvent&) {
    onLink(link);
    return true;
  });
  // The page is already in pages_, so the size of the list is its number, counted from 1.
  pager_->addContent(page, static_cast<int>(pages_.size()));
}

// Pages count from 1, and `page` must lie between 1 and the number of banners given to the
// constructor.
void BannerCarousel::setBanner(int page, const PicturePtr& picture) {
  if (!picture) return;
  Group& holder = *pages_[page - 1];
  auto& banner = holder.add<Image>(picture);
  // A new child lands on top, so it is moved down to keep the shadow over the picture.
  holder.insertAt(kPictureDepth, banner);
  banner.setSize(kBannerSize);
  banner.setAlpha(0);
  gradualAlpha({.obj = banner, .v1 = 1, .dur = kFadeInTime});
}

void BannerCarousel::slideIn() {
  if (pager_) pager_->gotoPage({.num = 1});
}

}  // namespace wz
