/*
 * Measures drawing with an offscreen renderer: the time to fill the window with blended layers,
 * and the draw calls, frame time and tick time of a stage crowded with playing sprites. A frame of
 * any other runtime can be expressed as a multiple of the fill, which makes results from different
 * machines easier to compare.
 */
#include <chrono>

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
    // The index of the frame about to be added, hence read before the push. The third of eight
    // spans 0.25 to 0.375 of the texture's width, so there must be no more names than
    // kSpriteFrames.
    const auto place = static_cast<float>(frames.size());
    frames.push_back({name, {kSpriteSize, texture, {place / kSpriteFrames, 0, (place + 1) / kSpriteFrames, 1}}});
  }
  return std::make_shared<ImageSheet>("strip", std::move(frames));
}

// Six blended, textured layers over the whole window.
class Fill {
 public:
  Fill() {
    const auto layer = std::make_shared<Picture>(Picture{kContentSize, translucentTexture(kWindow)});
    for (int i = 0; i < kFillLayers; ++i) runtime_.stage().add<Image>(layer).setPosition(kContentSize / 2);
  }

  void draw() { renderer_.draw(runtime_); }

 private:
  Runtime runtime_{{.window = kWindow}};
  OffscreenRenderer renderer_{kWindow};
};

double msOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void measureFill(Report& report) {
  Fill fill;
  report.add("fill_ms", medianMs(kRuns, [&] { fill.draw(); }));
}

double frameVsFill(OffscreenRenderer& renderer, Runtime& runtime) {
  Fill fill;
  // Both are drawn once untimed, to keep the cost of a first frame out of the samples.
  fill.draw();
  renderer.draw(runtime);
  std::vector<double> fills, frames;
  // Taking turns lets a slow spell of the machine hit both sides alike. A result of 1 means that
  // the frame costs as much as the six layers.
  for (int run = 0; run < kRuns; ++run) {
    fills.push_back(msOf([&] { fill.draw(); }));
    frames.push_back(msOf([&] { renderer.draw(runtime); }));
  }
  return percentile(frames, 0.5) / percentile(fills, 0.5);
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
  // This draw also comes before the timed ones, so they do not include the first frame.
  report.add("sprites_draw_calls", renderer.draw(runtime).drawCalls);
  report.add("sprites_frame_ms", medianMs(kRuns, [&] { renderer.draw(runtime); }));
  // Ticks are timed without drawing, and the frames above without ticking, so neither cost hides
  // in the other. The factor turns milliseconds into microseconds.
  report.add("sprites_tick_us", 1000 * medianMs(kRuns, [&] { runtime.tick(); }));
}

}  // namespace wz
