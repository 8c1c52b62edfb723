#pragma once

#include "navigation/navScene.h"
#include "runtime/core/handle.h"

namespace wz {

class CharacterPanel;
class CloneLayer;
class PartGroup;
class PartRows;
class ToastMessage;
struct TrappedFlag;

// Where the player dresses a character before choosing a castle: rows of parts above, the drawer of characters below.
// Every change is in the profile at once; a change of parts reaches the file when the drawer opens or the screen hides.
class NavCharacters : public NavScene {
 public:
  // The characters take on the `trapped` flag of the last game.
  NavCharacters(Spawn spawn, const SceneSetup& setup, const TrappedFlag& trapped);

  bool backFunction(bool fromDevice) override;

  const PartRows& rows() const { return *rows_; }
  const CharacterPanel& panel() const { return *panel_; }
  const ToastMessage& toast() const { return *toast_; }

 private:
  void onDidShow() override;
  void onWillHide() override;

  void addToast();
  void addCloneLayer();
  void addRows();
  void addPanel();
  void startBlinkingNextButton();

  void applyBodyPart(PartGroup& tile);
  void selectCharacter(int charNum);
  void deleteCharacter(int deleteIndex, int newPlayCharNum);
  void addCharacter();

  ToastMessage* toast_ = nullptr;
  CloneLayer* clones_ = nullptr;
  PartRows* rows_ = nullptr;
  CharacterPanel* panel_ = nullptr;
  const TrappedFlag& trapped_;
  Handle blinkTimer_;
  bool shown_ = false;
};

}  // namespace wz
