#include "bench/measures.h"
#include "runtime/display/group.h"
#include "runtime/display/sprite.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"
#include "runtime/runtimeDef.h"

namespace wz {
namespace {

constexpr int kFillLayers = 6;
constexpr int kSprites = 2000;
constexpr int kSpriteFrames = 8;
constexpr Vec2 kSpriteSize{64, 64};

std::shared_ptr<const TextureSource> translucentTexture(PixelSize size) {
  return std::make_shared<MemoryTexture>(Pixels(size, {96, 64, 32, 128}));
}

SheetPtr stripOfFrames(const std::vector<std::string>& names) {
  const auto texture = translucentTexture({32 * kSpriteFrames, 32});
  std::vector<ImageSheet::Frame> frames;
  for (const std::string& name : names) {
    const auto place = static_cast<float>(frames.size());
    frames.push_back({name, {kSpriteSize, texture, {place / kSpriteFrames, 0, (place + 1) / kSpriteFrames, 1}}});
  }
  return std::make_shared<ImageSheet>("strip", std::move(frames));
}

}  // namespace

void measureFill(Report& report) {
  Runtime runtime({.window = kWindow});
  const auto layer = std::make_shared<Picture>(Picture{kContentSize, translucentTexture(kWindow)});
  for (int i = 0; i < kFillLayers; ++i) runtime.stage().add<Image>(layer).setPosition(kContentSize / 2);

  OffscreenRenderer renderer(kWindow);
  report.add("fill_ms", medianMs(kRuns, [&] { renderer.draw(runtime); }));
}

void measureSprites(Report& report) {
  Runtime runtime({.window = kWindow});
  const std::vector<Sequence> sequences{{"spin", numberedFrames("frame", 1, kSpriteFrames), 400ms}};
  const SheetPtr sheet = stripOfFrames(sequences.front().frames);
  Random& random = runtime.random();
  for (int i = 0; i < kSprites; ++i) {
    Sprite& sprite = runtime.stage().add<Sprite>(sheet, sequences);
    sprite.setPosition(runtime.screen().visible.pointAt({random.fraction(), random.fraction()}));
    sprite.setRotation(random.between(0, 360));
    sprite.play();
  }

  OffscreenRenderer renderer(kWindow);
  report.add("sprites_draw_calls", renderer.draw(runtime).drawCalls);
  report.add("sprites_frame_ms", medianMs(kRuns, [&] { renderer.draw(runtime); }));
  report.add("sprites_tick_us", 1000 * medianMs(kRuns, [&] { runtime.tick(); }));
}

}  // namespace wz
