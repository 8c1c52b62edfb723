/*
 * Turns short strings into eye animations: each letter names a frame, and a string's length sets
 * how long its sequence lasts.
 */
#include "navigation/menuSheets.h"

#include <array>
#include <string>

#include "runtime/display/sprite.h"

namespace wz {
namespace {

constexpr Ms kBeat = 70ms;

// A letter for each beat: '.' looks ahead, then left, right, up, down, half shut and shut.
constexpr std::array<std::string_view, kNumEyeWanderings> kWanderings{
    "..................hsh............",           "........llllllllllllll......rrrrrrrrrrrrrr....",
    "......uuuuuuuuuuuuuuuuuuuu........hsh......", "..........hsh..hsh..............",
    "......rrrrrrrrrrrrrrrrrrrrhsh............",   "......llllllllllllllllllllllhsh..........",
    "........dddddddddddd......uuuuuuuuuu......",  "......llllrrrrllllrrrr....................",
    "..............hsssssssssh..............",     "......llluuurrrddd..........hsh........",
};

const char* frameOf(char beat) {
  switch (beat) {
    case 'l':
      return "eyes_left";
    case 'r':
      return "eyes_right";
    case 'u':
      return "eyes_up";
    case 'd':
      return "eyes_down";
    case 'h':
      return "eyes_half";
    case 's':
      return "eyes_shut";
    // An unknown letter looks ahead too, so a typing slip in the strings raises no error.
    default:
      return "eyes_ahead";
  }
}

Sequence sequenceOf(std::string name, std::string_view beats) {
  // The time is for the whole sequence: a blink, "hsh", takes 3 beats or 210 ms of it. One loop
  // makes it end.
  Sequence sequence{.name = std::move(name), .frames = {}, .time = kBeat * std::ssize(beats), .loopCount = 1};
  for (const char beat : beats) sequence.frames.emplace_back(frameOf(beat));
  return sequence;
}

}  // namespace

std::vector<Sequence> eyeSequences() {
  std::vector<Sequence> sequences;
  sequences.reserve(std::size(kWanderings) + 1);
  // The name is built before the push, so the first string gets 1 from the empty list.
  for (const std::string_view beats : kWanderings)
    sequences.push_back(sequenceOf("seq" + std::to_string(sequences.size() + 1), beats));
  // One beat long, with a single frame that looks ahead.
  sequences.push_back(sequenceOf("straightAndStop", "."));
  return sequences;
}

}  // namespace wz
