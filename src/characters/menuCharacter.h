#pragma once

#include <string_view>
#include <vector>

#include "characters/anims/characterAnims.h"
#include "characters/parts/charParts.h"

namespace wz {

enum class PartUpdate { add, remove };

// A character that stands on its shadow in a menu. It has every expression, but no voice and no body in the physics,
// and only its own idle glances move its eyes. It starts with its neutral face.
class MenuCharacter : public Group {
 public:
  // `trapped`, when given, is the flag that the last game left: while it is on, the character cannot cheer up.
  MenuCharacter(Spawn spawn, const CharData& charData, const SpriteMaker& createObjFromSprite, int number = 0,
                const TrappedFlag* trapped = nullptr);

  int num;  // its place in the profile's `chars`, from 1

  CharParts& getBP() const { return bp_; }
  CharacterAnims& anims() { return anims_; }
  void be(Feeling feeling, const FeelingOptions& options = {}) { anims_.be(feeling, options); }
  void beNeutral(const FeelingOptions& options = {}) { anims_.beNeutral(options); }

  // Puts a wearable part on or takes it off (a body stays on). A changed mouth is greeted with a face.
  void updateMenuChar(PartType type, std::string_view id, PartUpdate updateType);

  // From `delay` on it glances about and pulls a face now and then. Starting again replaces the pending step.
  void startIdling(Ms delay);
  void stopIdling() { myTimer_.cancel(); }

 private:
  void randomAnimMenuChar();

  CharParts& bp_;
  CharacterAnims anims_;
  Handle myTimer_;
};

// One for each of the player's characters, in order.
std::vector<MenuCharacter*> createAllCharObjects(Group& parent, const Profile& profile,
                                                 const SpriteMaker& createObjFromSprite,
                                                 const TrappedFlag* trapped = nullptr);

}  // namespace wz
