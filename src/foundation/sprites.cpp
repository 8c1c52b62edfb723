/*
 * Finds packed sheets through the runtime's art library and builds display objects from their
 * frames. Frames are looked up by name, and a name that the sheet lacks is reported with the name
 * of the description, while the caller still gets a result it can handle.
 */
#include "foundation/sprites.h"

#include <algorithm>

#include "runtime/display/artLibrary.h"
#include "runtime/display/group.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

void reportUnknownFrame(Log& log, std::string_view sheetName, std::string_view frameName) {
  log.print("ERROR: In {} there is no sprite frame named\t{}", sheetName, frameName);
}

}  // namespace

SheetPtr SheetDescription::getSheet(Runtime& runtime) const { return runtime.art().sheet(png); }

std::optional<int> SheetDescription::getFrameIndex(Runtime& runtime, std::string_view frameName) const {
  // Held in a local so that the sheet outlives the search through its frames.
  const SheetPtr sheet = getSheet(runtime);
  const auto& frames = sheet->frames();
  const auto found = std::ranges::find(frames, frameName, &ImageSheet::Frame::name);
  // The third frame lies at offset 2 and is returned as 3.
  if (found != frames.end()) return static_cast<int>(found - frames.begin()) + 1;
  reportUnknownFrame(runtime.log(), name, frameName);
  return std::nullopt;
}

DisplayObject& SheetDescription::createSingleObj(Group& parent, std::string_view frameName) const {
  const SheetPtr sheet = getSheet(parent.runtime());
  // Asked first, so that an Image is made only for a frame that exists.
  if (sheet->has(frameName)) return parent.add<Image>(sheet, frameName);

  Log& log = parent.runtime().log();
  reportUnknownFrame(log, name, frameName);
  log.debug("ERROR: in sprite/createSingleObj called from {}. An empty group is created.---------------", name);
  return parent.add<Group>();
}

Sprite& SheetDescription::createSprite(Group& parent, const std::vector<Sequence>& sequences) const {
  return parent.add<Sprite>(getSheet(parent.runtime()), sequences);
}

}  // namespace wz
