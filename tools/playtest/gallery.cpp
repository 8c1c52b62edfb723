#include <filesystem>

#include "playtest/commands.h"
#include "playtest/gallery/characterSheets.h"

namespace wz {

bool galleryCommand(Words& words, const SessionDef& def) {
  const std::string folder = words.take("DIR");
  words.expectEnd();
  std::filesystem::create_directories(folder);

  ContactSheets sheets(folder, def.seed);
  drawCharacterSheets(sheets);
  return !sheets.hadErrors();
}

}  // namespace wz
