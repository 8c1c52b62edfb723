#include "playtest/gallery/levelPictures.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "playtest/session.h"
#include "support/runtime/scratchFolder.h"

namespace wz {
namespace {

// The second corridor is left at once, down a shaft at its near end, so the character is never in its middle column.
const std::string kChain = R"(
1 runner
.........
.........
.........
.........
@........
#########
#########

2 runner right
.........
.........
.........
.........
@........
#.#######
#.#######

3 runner bottom
#@#######
#.#######
#.#######
#.......#
#######.#
#######.#
#######.#

4 runner bottom
#######@#
#.......#
#.......#
#.......#
#.......#
E.......E
#########
indoors
)";

TEST(LevelPictures, PicturesEveryLevelEvenWhereTheCharacterKeepsToTheEdge) {
  const ScratchFolder folder;
  EXPECT_TRUE(drawLevelPictures({.game = GameStart{.chain = kChain}}, folder.path()));
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    files.push_back(entry.path().filename());
  }
  EXPECT_THAT(files, testing::UnorderedElementsAre("chapter1-easy-01-runner.png", "chapter1-easy-02-runner.png",
                                                   "chapter1-easy-03-runner.png", "chapter1-easy-04-chamber.png"));
}

}  // namespace
}  // namespace wz
