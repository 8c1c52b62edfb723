#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/imageSheet.h"
#include "runtime/system/files.h"

namespace wz {

class Runtime;
struct EmitterDescription;

// Finds pictures, sheets and emitter descriptions by path, and shares them while they are in use. It reads headers and
// tables only, never pixels. What is missing or broken logs an error and gives something that draws nothing.
class ArtLibrary {
 public:
  explicit ArtLibrary(Runtime& runtime) : runtime_(runtime) {}

  // `path` names the full-size file; its half-size twin is drawn instead when that set is in use and the twin exists.
  PicturePtr picture(std::string_view path, Folder folder = Folder::resources);
  // `path` names the sheet's full-size image, as in "blocks/gear/gears.png".
  SheetPtr sheet(std::string_view path);
  PicturePtr frame(const SheetPtr& sheet, std::string_view frameName);
  std::shared_ptr<const EmitterDescription> emitter(std::string_view path);

  // Particles are only for the eye: they have random numbers of their own, so as not to disturb the game's.
  std::uint64_t nextParticleSeed() { return ++particleSeed_; }

  // Now and then forgets all that nobody holds, which lets the renderer free those textures.
  void tick();

 private:
  template <class T>
  using Shelf = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  PicturePtr loadPicture(std::string_view path, Folder folder) const;
  SheetPtr loadSheet(std::string_view path) const;
  std::shared_ptr<const EmitterDescription> loadEmitter(std::string_view path);

  Runtime& runtime_;
  Shelf<Picture> pictures_;
  Shelf<ImageSheet> sheets_;
  Shelf<EmitterDescription> emitters_;
  std::uint64_t particleSeed_ = 0;
};

}  // namespace wz
