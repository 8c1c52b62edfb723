#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wz {

class DisplayObject;

// One way for a character to sound: an id ("funny7"), a whole set ("funny") to draw one from, or "" for silence.
struct VoiceChoice {
  std::string_view sound;
  int weight = 1;              // its odds among the other choices
  std::vector<int> exclude{};  // numbers of the set that are left out
};

using Voice = std::vector<VoiceChoice>;

// Gives the level character its voice and the sounds of its body.
void loadCharacterSounds(DisplayObject& character);

// Draws a sound and plays it, cutting short an earlier play of the same one. Answers its id; empty for silence.
std::string playVoice(DisplayObject& character, const Voice& voice);

}  // namespace wz
