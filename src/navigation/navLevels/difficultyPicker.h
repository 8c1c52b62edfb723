#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/difficulty.h"
#include "runtime/core/handle.h"
#include "runtime/display/group.h"

namespace wz {

class Text;

// A drop-down column of pills, with the active one at the origin and an arrow beside it. It closes by itself.
class DifficultyPicker : public Group {
 public:
  enum class ExpandDir { down, up };

  struct Entry {
    Difficulty id;
    std::string text;
    float sizeOffset = 0;
  };

  struct Def {
    std::vector<Entry> entries;  // the first is active
    ExpandDir expandDir = ExpandDir::down;
    bool small = false;
    std::string fontType;
    bool mute = false;
    std::function<bool()> allowTouchFunc = {};  // asked before a tap on a pill acts
    Callback customOnSelect = {};               // the player has picked another entry
    Callback customOnExpand = {};
  };

  DifficultyPicker(Spawn spawn, Def def);

  // Silently, and calling nothing. An id that no pill has stands for the first.
  void selectItem(Difficulty id);
  void collapse();
  void enable(bool enabled) { enabled_ = enabled; }

  Difficulty activeItem() const { return def_.entries[active_].id; }
  bool expanded() const { return expanded_; }
  const DisplayObject& pill(Difficulty id) const { return *pills_[placeOf(id)].group; }

 private:
  struct Pill {
    Group* group;
    Text* text;
    float restY = 0;
  };

  void addPill(const Entry& entry);
  void addArrow();
  std::size_t placeOf(Difficulty id) const;
  void tapPill(std::size_t index);
  void toggle();
  void expand();
  void play(std::string_view sound);

  Def def_;
  std::vector<Pill> pills_;
  std::size_t active_ = 0;
  bool enabled_ = true;
  bool expanded_ = false;
};

}  // namespace wz
