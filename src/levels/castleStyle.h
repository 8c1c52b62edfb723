#pragma once

#include <array>
#include <string_view>

namespace wz {

// Which dictionary entry plays each role in a castle's masonry. Empty where the castle has no such piece.
struct CastleStyle {
  // Plain earth, by what lies above and below it.
  std::string_view floor{};      // open above
  std::string_view floor2{};     // the same, now and then
  std::string_view ledge{};      // open above and below
  std::string_view underside{};  // open below
  std::string_view fill{};

  // Earth that breaks up a plain wall.
  std::string_view bricks{};
  std::string_view ornament{};
  std::string_view window{};
  std::string_view pattern{};

  std::string_view backWall{};
  std::string_view backWallTop{};  // its edge under the open sky

  std::string_view tower{};
  std::string_view wideTower{};
  std::string_view cornerLeft{};       // fills the top left of its cell
  std::string_view cornerRight{};      // the top right
  std::string_view cornerLeftFloor{};  // the same shapes, where they are walked on
  std::string_view cornerRightFloor{};
  std::string_view slopeUp{};    // the bottom right
  std::string_view slopeDown{};  // the bottom left

  std::array<std::string_view, 4> columns{};  // one to four cells high

  // The role that level files call by this word, or null.
  std::string_view* findRole(std::string_view word);
};

CastleStyle castleStyle(int chapter);

}  // namespace wz
