#include "moreApps/graphicInfo.h"

#include <utility>

#include "runtime/display/artLibrary.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr std::int64_t kMostPixels = 2048 * 1536;

}  // namespace

PicturePtr pictureOf(Runtime& runtime, const GraphicInfo& graphic) {
  const Files& files = runtime.files();
  if (graphic.isLocal) return files.exists(graphic.fileName) ? runtime.art().picture(graphic.fileName) : nullptr;

  // Decoded at once: only that shows whether it is whole, and the next download may replace the file.
  Pixels pixels = decodePixels(files.read(graphic.fileName, Folder::temporary).value_or(""), kMostPixels);
  if (pixels.empty()) return nullptr;
  const Vec2 size = toVec2(pixels.size());
  return std::make_shared<Picture>(Picture{size, std::make_shared<MemoryTexture>(std::move(pixels))});
}

}  // namespace wz
