#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/character.h"
#include "characters/menuCharacter.h"
#include "runtime/audio/mixer.h"
#include "support/level_engine/testGame.h"

namespace wz {

// Lets a failed expectation name the feeling.
inline void PrintTo(Feeling feeling, std::ostream* out) { *out << toString(feeling); }

inline DisplayObject& blankSprite(Group& parent, std::string_view) { return parent.add<Group>(); }

inline MenuCharacter& addMenuCharacter(Group& parent, const CharData& charData = getSimpleChar()) {
  return parent.add<MenuCharacter>(charData, blankSprite);
}

// A tiny game with the real character among stand-ins.
struct CharacterGame : TestGame {
  explicit CharacterGame(TestGameDef def) : TestGame(withCharacter(std::move(def))) {}

  static TestGameDef withCharacter(TestGameDef def) {
    def.createCharacter = [](Group&, GameContext& game) { createCharacter(game); };
    return def;
  }

  // The files that sound just now, without their folder.
  std::vector<std::string> playing() {
    constexpr int kChannels = 32;
    std::vector<std::string> names;
    for (int channel = 1; channel <= kChannels; ++channel) {
      if (const Sound* sound = runtime.mixer().soundOn(channel)) {
        names.push_back(sound->name.substr(sound->name.rfind('/') + 1));
      }
    }
    return names;
  }

  Character& hero = characterOf(context());
  CharParts& bp = hero.getBP();
};

inline int shapesShowing(const CharMouth& mouth) {
  return static_cast<int>(
      std::ranges::count_if(kMouthShapes, [&](MouthShape s) { return mouth.shape(s).isVisible(); }));
}

// An open eye with its iris, a shut one, or a spiral on a white.
inline bool showsOneEye(const CharEye& eye) {
  const auto shows = [&](EyeWhite kind) { return eye.variant(kind).isVisible(); };
  const int whites = shows(EyeWhite::circle) + shows(EyeWhite::tall) + shows(EyeWhite::cry);
  return whites == 1 && eye.iris.isVisible() + shows(EyeWhite::cry) + shows(EyeWhite::dizzy) == 1;
}

inline bool showsOneFace(const CharParts& bp) {
  return shapesShowing(bp.mouth) == 1 && showsOneEye(bp.eyeL) && showsOneEye(bp.eyeR) &&
         bp.eyeL.iris.isVisible() == bp.eyeR.iris.isVisible();
}

}  // namespace wz
