#include "creaturesFixture.h"

namespace wz {
namespace {

struct Landing {
  const char* row;
  BlockName name;
  const char* sound;
  float drop;  // content units
  bool heard;
};

// Each piece has its own least landing speed: a lift or a fume that sets the mirror, the potion or the character down
// gently makes no sound, and a real fall still does.
TEST(Landings, AreHeardFromEachPiecesOwnSpeedOn) {
  using enum BlockName;
  for (const auto& [row, name, sound, drop, heard] :
       {Landing{"#@..M...#", mirror, "mirror_hit", 35, false}, Landing{"#@..M...#", mirror, "mirror_hit", 60, true},
        Landing{"#@..P...#", potion, "glass_hit", 50, false}, Landing{"#@..P...#", potion, "glass_hit", 90, true},
        Landing{"#...@...#", character, "a_char_hit", 20, false},
        Landing{"#...@...#", character, "a_char_hit", 50, true}, Landing{"#@..U...#", harp, "harp_hit", 20, true},
        Landing{"#@..C...#", chest, "crate_hit", 20, true}}) {
    SCOPED_TRACE(std::string(sound) + " after " + std::to_string(drop));
    CreaturesGame game(puzzle({row, "#########"}));
    Block& piece = game.block(name);
    piece.setPosition(piece.position() - Vec2{0, drop});
    EXPECT_EQ(game.hand.waitUntil([&] { return channelOf(game.runtime, sound) != 0; }, 1500ms), heard);
    EXPECT_THAT(piece, isInCell(6, 5));
  }
}

}  // namespace
}  // namespace wz
