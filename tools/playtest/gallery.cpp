/*
 * Draws the picture gallery into one folder: only the levels of a chain when one is named,
 * otherwise the menus and, unless those alone are asked for, the character sheets and the levels
 * of every chain.
 */
#include <filesystem>

#include "playtest/commands.h"
#include "playtest/gallery/characterSheets.h"
#include "playtest/gallery/levelPictures.h"
#include "playtest/gallery/menuPictures.h"

namespace wz {

bool galleryCommand(Words& words, const SessionDef& commonDef) {
  const bool menusOnly = words.takeFlag("--menus");
  const std::string folder = words.take("DIR");
  SessionDef def = commonDef;
  def.echoLog = false;
  if (!words.empty()) def.game = takeChain(words);
  words.expectEnd();
  std::filesystem::create_directories(folder);
  if (def.game) return drawLevelPictures(def, folder);

  bool allWell = drawMenuPictures(def, folder);
  if (menusOnly) return allWell;

  ContactSheets sheets(folder, def.seed);
  drawCharacterSheets(sheets);
  allWell &= !sheets.hadErrors();

  for (const GameStart& chain : allChains()) {
    def.game = chain;
    // Unlike &&, &= still calls the right side when allWell is already false, so a chain that
    // fails does not keep the later ones from being drawn.
    allWell &= drawLevelPictures(def, folder);
  }
  return allWell;
}

}  // namespace wz
