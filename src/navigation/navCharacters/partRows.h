#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "characters/bodyPart.h"
#include "characters/menuCharacter.h"

namespace wz {

class ScrollablePage;

// Four paged rows of tiles: bodies, hair, hats and props. The tiles of what the character wears are marked, and shown
// faint.
class PartRows : public Group {
 public:
  static constexpr float kFaintAlpha = 0.15f;

  struct Def {
    const Profile& profile;
    Callback onLockedTap;
    Callback onScroll;  // the rows set out for another place
  };

  PartRows(Spawn spawn, Def def);

  // Row by row, the locked ones too.
  const std::vector<PartGroup*>& tiles() const { return tiles_; }
  // Null when the player has not won that part.
  PartGroup* findWonTile(PartType type, std::string_view id) const;
  static bool isSelected(const PartGroup& tile);

  void markOutfit(const CharData& outfit);
  // Marks the tile in place of its rivals, or unmarks it. Nothing for the body that is worn.
  std::optional<PartUpdate> toggle(PartGroup& tile);
  CharData markedOutfit() const;

  void showHide(bool shown);
  // Switching it off lets a running swipe settle.
  void setSwipeEnabled(bool enabled);
  // A child who misses an arrow while leafing should not dress the character by mistake.
  bool arrowJustTapped() const;

 private:
  int layOutRow(Group& row, PartType type, const Def& def);
  void addArrowsAndDots(int totalPages);

  std::vector<PartGroup*> tiles_;
  ScrollablePage* bpPage_ = nullptr;
};

}  // namespace wz
