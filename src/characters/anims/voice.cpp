/*
 * Turns a weighted list of choices into one sound of a character. playVoice first draws a choice
 * by weight, then drawId makes an id of it, picking a number if the choice names a whole set.
 * Loading and drawing both go by kFeelSoundNums, so an id drawn from a set is one that
 * loadCharacterSounds has asked for.
 */
#include "characters/anims/voice.h"

#include "foundation/common/assetFolders.h"
#include "foundation/common/debugLog.h"
#include "foundation/common/numbers.h"
#include "foundation/sounds.h"

namespace wz {
namespace {

// The ids of a set are its base followed by a number from 1.
struct SoundSet {
  std::string_view baseID;
  int total;
};

// Raising a number here calls for a new file: {"he", 5} loads he_1.mp3 to he_5.mp3 as he1 to he5.
constexpr SoundSet kFeelSoundNums[] = {
    {"dizzy", 2},     {"angry", 5},   {"confident", 5}, {"cry", 4},      {"effort", 5}, {"funny", 12},
    {"happy", 4},     {"he", 5},      {"laughing", 5},  {"evil", 5},     {"sad", 4},    {"scared", 5},
    {"surprised", 5}, {"unhappy", 6}, {"relieved", 5},  {"thinking", 4}, {"sweets", 6}, {"a_throw_sweets", 3},
};

// Needs at least one choice and positive weights; playVoice turns back earlier on an empty voice.
// For happy at 4 and funny10 at 1 the roll is 1 to 5: up to 4 stays on happy, and a 5 leaves 1 and
// moves on to funny10.
const VoiceChoice& drawChoice(const Voice& voice, Random& random) {
  int total = 0;
  for (const VoiceChoice& choice : voice) total += choice.weight;
  int roll = random.range(1, total);
  auto choice = voice.begin();
  while ((roll -= choice->weight) > 0) ++choice;
  return *choice;
}

std::string drawId(const VoiceChoice& choice, Random& random) {
  for (const SoundSet& set : kFeelSoundNums) {
    // Matches whole names, so "funny" draws from its twelve, while "funny7" matches no set and is
    // used as the id it is.
    if (set.baseID != choice.sound) continue;
    std::vector<int> numbers;
    for (int number = 1; number <= set.total; ++number) {
      if (!existsInTable(choice.exclude, number)) numbers.push_back(number);
    }
    const std::optional<int> number = random.pick(numbers);
    return number ? fmt::format("{}{}", set.baseID, *number) : std::string();
  }
  return std::string(choice.sound);
}

}  // namespace

void loadCharacterSounds(DisplayObject& character) {
  std::vector<SoundDescription> sounds{{"collisionMedium", "a_char_hit_medium.mp3"},
                                       {"collisionLow", "a_char_hit_low.mp3"},
                                       {"slide1", "a_char_slide.mp3"},
                                       {"stand", "a_char_stand_up.mp3"},
                                       {"leek"},
                                       {"collisionOnGlass", "glass_hit.mp3", soundsCommonDir}};
  for (const auto& [baseID, total] : kFeelSoundNums) {
    for (int number = 1; number <= total; ++number) {
      sounds.push_back({fmt::format("{}{}", baseID, number), fmt::format("{}_{}.mp3", baseID, number)});
    }
  }
  loadSounds(character, charactersDir + "mySounds/", sounds);
}

std::string playVoice(DisplayObject& character, const Voice& voice) {
  if (voice.empty()) return {};
  Random& random = character.runtime().random();
  const VoiceChoice& choice = drawChoice(voice, random);
  std::string id = drawId(choice, random);
  // Channel 0 means that nothing was played. That is logged, and the id is answered all the same.
  if (!id.empty() && playSound(character, id, {.stopCurrent = true}).channel == 0) {
    mOut(character, "Character_anims playSound: id , {},  could not be played., {}", id, choice.sound);
  }
  return id;
}

}  // namespace wz
