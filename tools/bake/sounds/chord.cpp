/*
 * Reads chord names into a root, a bass and intervals, and turns a tone letter into a MIDI key by
 * moving pitch classes up to a lowest key.
 */
#include "bake/sounds/chord.h"

#include <algorithm>
#include <map>

#include "bake/sounds/statement.h"

namespace wz::bake {
namespace {

// The remainder of a negative number is negative in C++, hence the second one: for C (0) from 55
// up, -55 gives -7, then 5, and so key 60.
int nextAtOrAbove(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

}  // namespace

Chord Chord::parse(std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kKinds{
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}};
  std::string_view rest = name;
  const std::optional<int> root = takePitchClass(rest);
  // The kind is what stands between root and slash: "m7" in "Am7/G", and the empty major kind in
  // "C/E".
  const auto kind = kKinds.find(rest.substr(0, rest.find('/')));
  if (!root || kind == kKinds.end()) throwUnknown("chord", name);
  rest.remove_prefix(kind->first.size());

  std::optional<int> bass = root;
  if (!rest.empty()) bass = takePitchClass(rest = rest.substr(1));
  if (!bass || !rest.empty()) throwUnknown("chord", name);
  return {.root = *root, .bass = *bass, .intervals = kind->second};
}

bool Chord::isTone(char letter) { return std::string_view("123456789rtfo").find(letter) != std::string_view::npos; }

int Chord::key(char tone, int lowest) const {
  const int bassKey = nextAtOrAbove(bass, lowest);
  if (tone == 'r') return bassKey;
  if (tone == 't') return nextAtOrAbove(root + intervals[1], bassKey);
  if (tone == 'f') return nextAtOrAbove(root + intervals[2], bassKey);
  if (tone == 'o') return bassKey + 12;

  // Sorted by key, so '1' need not be the root: C from 55 up gives 55, 60, 64, and '4' starts
  // again an octave higher at 67. The bass plays no part here. Other letters must be kept out with
  // `isTone`, as they would give a wrong index.
  std::vector<int> keys;
  for (const int interval : intervals) keys.push_back(nextAtOrAbove(root + interval, lowest));
  std::sort(keys.begin(), keys.end());
  const int index = tone - '1', count = static_cast<int>(keys.size());
  return keys[index % count] + 12 * (index / count);
}

}  // namespace wz::bake
