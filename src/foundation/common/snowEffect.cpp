#include "foundation/common/snowEffect.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/screenMetrics.h"
#include "runtime/display/emitter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kWideScreenMargin = 100;  // beyond the content area, where one emitter no longer reaches
constexpr float kPairOffset = 1000;

}  // namespace

SnowEffect::SnowEffect(Spawn spawn, float slant) : Group(spawn) {
  const ScreenMetrics screen(runtime().screen());
  const auto addEmitter = [&](const char* fileName, float x) {
    Emitter& emitter = *emitters_.emplace_back(&add<Emitter>(cImgDir + fileName));
    emitter.setPosition(x, screen.topEdge);
    emitter.setRotation(slant);
  };
  if (-screen.leftEdge > kWideScreenMargin) {
    addEmitter("snow.json", halfW - kPairOffset);
    addEmitter("snow.json", halfW + kPairOffset);
  } else {
    addEmitter("snow.json", halfW);
  }
  addEmitter("flakes.json", halfW);
}

void SnowEffect::start() {
  for (Emitter* emitter : emitters_) emitter->start();
}

void SnowEffect::stop() {
  for (Emitter* emitter : emitters_) emitter->stop();
}

}  // namespace wz
