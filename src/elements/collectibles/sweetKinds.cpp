/*
 * Holds the fixed table of sweets with their everyday and winter frames, and the collision
 * outlines that go with those frames. Kinds are looked up by type and outlines by frame name, so a
 * caller in winter passes the winter frame to get the matching shape. The kinds handed out refer
 * to the static table and stay valid, while each outline lookup builds a new BodyData.
 */
#include "elements/collectibles/sweetKinds.h"

#include <algorithm>
#include <map>

namespace wz {
namespace {

// The order matters: smallSweetKinds() returns the first six entries, so the gem has to stay last.
constexpr SweetKind kKinds[] = {
    {"cupcake", "christmas_candy"},      {"donut", "christmas_ball"},
    {"icecream1", "christmas_gift1"},    {"icecream2", "christmas_ginegerman"},
    {"icecream3", "christmas_santahat"}, {"lolipop", "christmas_sock"},
    {"gem", "christmas_gift2"},
};

}  // namespace

// Checks the count alone, not which entry comes last.
static_assert(std::size(kKinds) == kNumSmallSweetKinds + 1);

std::span<const SweetKind, kNumSmallSweetKinds> smallSweetKinds() {
  return std::span(kKinds).first<kNumSmallSweetKinds>();
}

const SweetKind& sweetKind(std::string_view type) {
  const SweetKind* found = std::ranges::find(kKinds, type, &SweetKind::type);
  // The fallback calls the function again, which ends only because the table has a "donut" entry.
  return found == std::end(kKinds) ? sweetKind("donut") : *found;
}

std::optional<BodyData> sweetPhysicsData(std::string_view frame) {
  static const Outline kIceLolly{{-37, 42.5}, {-38, -70.5}, {38, -69.5}, {39, 40.5}, {0, 76.5}};
  static const std::map<std::string_view, std::vector<Outline>> kOutlines{
      {"icecream1", {{{-49, -7}, {-31, -76}, {26, -76}, {47, -12}, {-2, 83}}}},
      {"icecream2", {kIceLolly}},
      {"icecream3", {kIceLolly}},
      {"lolipop", {{{-58.5, -9}, {-48.5, -52}, {-2.5, -75}, {42.5, -56}, {57.5, -10}, {-0.5, 81}}}},
      {"cupcake", {{{-60.5, 9}, {-46.5, -32}, {0.5, -53}, {44.5, -31}, {59.5, 14}, {33.5, 68}, {-37.5, 66}}}},
      {"christmas_candy", {{{38.5, -49.5}, {29.5, 76.5}, {-36.5, -47.5}, {-1.5, -75.5}}}},
      {"christmas_ball", {{{48, -8}, {51, 51}, {0, 73}, {-47, 52}, {-47, -9}, {2, -71}}}},
      {"christmas_gift1", {{{-54.5, 76}, {-61.5, -42}, {0.5, -65}, {58.5, -40}, {55.5, 75}}}},
      {"christmas_ginegerman", {{{57, -9.5}, {43, 70.5}, {-43, 69.5}, {-57, -9.5}, {-1, -69.5}}}},
      {"christmas_santahat", {{{63, 25.5}, {62, 56.5}, {-62, 58.5}, {-63, 25.5}, {4, -68.5}}}},
      {"christmas_sock",
       {{{60.5, -66.5}, {53.5, 30.5}, {-6.5, 3.5}, {-4.5, -65.5}},
        {{-36.5, 66.5}, {-55.5, 32.5}, {-6.5, 3.5}, {53.5, 30.5}}}},
  };
  const auto found = kOutlines.find(frame);
  // "donut" has no entry and ends here, and so does a name that is not in the map.
  if (found == kOutlines.end()) return std::nullopt;
  BodyData data;
  for (const Outline& outline : found->second) data.shapes.push_back({outline});
  return data;
}

}  // namespace wz
