/*
 * Builds full-screen pictures, sized from the visible area at the moment of the call and not
 * adjusted here afterwards. The two skies share one picture, which the moonless one enlarges and
 * shifts. The paper texture and the castle's light both go through addOverlay, which sets their
 * place, alpha and blend by platform. Each function adds its art to the parent and returns a
 * reference to it.
 */
#include "foundation/common/sceneArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "foundation/common/screenMetrics.h"
#include "foundation/settings.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kBleed = 2;  // past the screen's edge, so that no line of pixels is left bare
constexpr Vec2 kStarTile{1842, 1257};
constexpr int kFewestStarTiles = 3;
constexpr float kStarSlack = 20;  // for the tiles' overlap and overhang
constexpr float kTextureTileWidth = 1024;
constexpr float kNarrowestTextureTile = 20;

// Adds the square of the overlay's colour: only its brightest parts tell.
constexpr Blend kOverlayBlend{.srcColor = BlendFactor::srcColor,
                              .srcAlpha = BlendFactor::dstColor,
                              .dstColor = BlendFactor::dstAlpha,
                              .dstAlpha = BlendFactor::srcAlphaSaturate};

// Android lacks that blend and adds the overlay plainly.
struct OverlayAlpha {
  float android;
  float elsewhere;
};

constexpr OverlayAlpha kTextureAlpha{0.17f, 0.4f};
constexpr OverlayAlpha kOtherGradientAlpha{0.1f, 0.4f};
// Indexed by chapter - 1.
constexpr std::array<OverlayAlpha, 6> kGradientAlphaByChapter{
    {{0.1f, 0.3f}, {0.2f, 0.4f}, {0.2f, 0.4f}, {0.1f, 0.3f}, {0.12f, 0.3f}, {0.12f, 0.4f}}};
constexpr int kChapterWithOwnGradient = 5;

bool isAndroid(const Settings& settings) { return settings.getStoreAndPlatform().platform == Platform::android; }

// As high as the screen.
Image& addOverlay(Group& parent, const Settings& settings, std::string_view path, OverlayAlpha alpha, float width) {
  // Anchored at the top left corner, so the extra height hangs out below the screen.
  // createFrontTexture also relies on this anchor when it shifts and mirrors its tiles.
  const ScreenMetrics screen(parent.runtime().screen());
  auto& overlay = parent.add<Image>(path, width, screen.screenH + kBleed);
  overlay.setAnchor(0, 0);
  overlay.setPosition(screen.leftEdge, screen.topEdge);
  overlay.setAlpha(isAndroid(settings) ? alpha.android : alpha.elsewhere);
  overlay.setBlend(isAndroid(settings) ? kBlendAdd : kOverlayBlend);
  return overlay;
}

// All but one of them must span the screen, or the spare one would jump from side to side.
int starTilesFor(float screenLength, float tileLength) {
  // The spare tile is the + 1. A length of 3000 with tiles of 1257 gives 3020 / 1257 = 2.4,
  // rounded up to 3, so 4 tiles; with tiles of 1842 it gives 2 + 1 = 3.
  return std::max(kFewestStarTiles, static_cast<int>(std::ceil((screenLength + kStarSlack) / tileLength)) + 1);
}

}  // namespace

Image& createBackground(Group& parent, bool flipY) {
  const Bounds area = parent.runtime().screen().visible.grownBy(kBleed);
  auto& background = parent.add<Image>("castles/back_chapter1.jpg", area.size());
  background.setPosition(area.centre());
  if (flipY) background.setYScale(-1);
  return background;
}

// Stretches the picture until its lower 68% is as high as the background was, then anchors it at
// the middle of that part: 1 - 0.34 = 0.66, halfway between 0.32 and 1. The position set by
// createBackground stays right, and the upper 32% falls outside the screen. Since the anchor is
// the middle of the shown part, a flip still covers the same area.
Image& createMoonlessBackground(Group& parent, bool flipY) {
  constexpr float kShareBelowMoon = 0.68f;
  Image& background = createBackground(parent, flipY);
  background.setSize({background.width(), background.height() / kShareBelowMoon});
  background.setAnchorY(1 - kShareBelowMoon / 2);
  return background;
}

MovingBack& createStarsGr(Group& parent) {
  const Vec2 screen = parent.runtime().screen().visible.size();
  return parent.add<MovingBack>({.rows = starTilesFor(screen.y, kStarTile.y),
                                 .cols = starTilesFor(screen.x, kStarTile.x),
                                 .imgW = kStarTile.x,
                                 .imgH = kStarTile.y,
                                 .file = "castles/stars_castles.png"});
}

Group& createFrontTexture(Group& parent, const Settings& settings) {
  const float screenW = parent.runtime().screen().visible.width();
  float count = std::ceil(screenW / kTextureTileWidth);
  float width = kTextureTileWidth;
  // A last strip narrower than 20 units is avoided by widening the other tiles. A width of 2060
  // needs 3 tiles and leaves 12 for the last, so 2 tiles of 1030 are used; 2100 leaves 52 and
  // keeps 3 tiles of 1024. The test on count keeps it from dropping to 0.
  if (count > 1 && screenW - (count - 1) * width < kNarrowestTextureTile) width = screenW / --count;

  const char* path =
      isAndroid(settings) ? "castles/all_castles_texture-android.jpg" : "castles/all_castles_texture.jpg";
  auto& texture = parent.add<Group>();
  for (int i = 0; i < static_cast<int>(count); ++i) {
    Image& tile = addOverlay(texture, settings, path, kTextureAlpha, width);
    // Every second tile is mirrored, so that like edges meet.
    const bool mirrored = i % 2 == 1;
    // A mirrored tile extends to the left of its anchor, so it is placed one width farther: tile 1
    // stands at 2 * width and covers the span from width to 2 * width.
    tile.translate({static_cast<float>(mirrored ? i + 1 : i) * width, 0});
    if (mirrored) tile.setXScale(-1);
  }
  return texture;
}

Image& createFrontGradient(Group& parent, const Settings& settings, int chapter) {
  // Keeps the table lookup in range: chapters 0 and 7 take kOtherGradientAlpha.
  const bool known = chapter >= 1 && chapter <= std::ssize(kGradientAlphaByChapter);
  return addOverlay(
      parent, settings, chapter == kChapterWithOwnGradient ? "castles/gradient_castle5.jpg" : "castles/gradient.jpg",
      known ? kGradientAlphaByChapter[chapter - 1] : kOtherGradientAlpha, parent.runtime().screen().visible.width());
}

}  // namespace wz
