#pragma once

#include <array>
#include <optional>
#include <span>

namespace wz {

// In the order of a mouth group's children.
enum class MouthShape { round, happy, superHappy, crying, triangle, sad, sadLine, scared, happyLine, dizzy, line };

inline constexpr std::array kMouthShapes{MouthShape::round,   MouthShape::happy,    MouthShape::superHappy,
                                         MouthShape::crying,  MouthShape::triangle, MouthShape::sad,
                                         MouthShape::sadLine, MouthShape::scared,   MouthShape::happyLine,
                                         MouthShape::dizzy,   MouthShape::line};

// What a mouth puts in place of a tongue expression's own numbers (units from the mouth's centre, degrees, factors).
struct TongueMotion {
  std::optional<float> startX{}, startY{}, startRot{}, startScX{}, startScY{};
  std::optional<float> endX{}, endY{}, endRot{}, endScY{};
  bool hide = false;
};

struct TongueValues {
  TongueMotion crafty{}, silly{}, tasty{};
};

// Limits that every expression respects when it places the mouth.
struct LipsValues {
  std::optional<float> maxScX{}, maxScY{}, minX{}, maxX{}, minY{}, maxY{};
  bool roundIsClosed = false;  // scaling the round shape up does not open this mouth
};

struct MouthTraits {
  std::span<const MouthShape> missing{};  // drawn with the default mouth's frames; never the round shape
  TongueValues tongue{};
  LipsValues lips{};

  bool misses(MouthShape shape) const;
};

// The `missing` list of a mouth that has only its round shape.
inline constexpr std::span<const MouthShape> kAllButRound = std::span(kMouthShapes).subspan(1);

}  // namespace wz
