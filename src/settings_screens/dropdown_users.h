#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

class Navigation;
class Text;
class TextField;
class UserProfiles;

// The drop-down list of players, whose position is the centre of the active player's pill. A touch on that pill edits
// the name, and one on another pill makes that player active. It writes no files.
class PlayerPicker : public Group {
 public:
  struct Def {
    UserProfiles& profiles;
    const Navigation& navigation;
    float inputTopLimit;  // an edit ends when its field has scrolled up to this content y
    Callback customAfterSelect;
  };

  PlayerPicker(Spawn spawn, Def def);

  // Reads the profiles again, puts the active player first and closes the list.
  void adjust();
  void collapse();
  // Whether the list was closed less than that time ago.
  bool collapsedWithin(Ms time) const;

  // To be called every frame while the picker can move.
  void adjustInputY();
  // Ends a running edit, and stores the name.
  void removeInputText();

  const DisplayObject& pill(int id) const { return *pills_[id - 1].group; }

 private:
  struct Pill {
    int id;  // the profile's slot
    Group* group;
    Text* name;
    float myY = 0;
  };

  void addPill(Group& column, int id);
  void repairName(const Pill& pill);
  Pill& activePill() { return pills_[activeNum_ - 1]; }
  // With its place among all the players, from 0.
  void forEachOtherPill(const std::function<void(Pill&, int place)>& action);
  void toggle();
  void expand();
  void selectPlayer(int id);

  bool fieldHasPlace() const;
  void startNameEdit();
  void checkNameInput();

  Def def_;
  std::vector<Pill> pills_;
  int activeNum_ = 1;
  bool expanded_ = false;
  std::optional<Ms> collapseTime_;
  Handle myTimer_;
  Ref<TextField> inputText_;
  std::string lastValidText_;
};

}  // namespace wz
