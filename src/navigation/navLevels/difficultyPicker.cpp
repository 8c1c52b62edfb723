/*
 * Shows a column of pills in which the active one sits visibly at y 0, while the rest wait unseen
 * at their places until the column opens. The constructor adds a pill per entry, then the arrow,
 * and lastly selects the first entry. A tap on a pill goes through tapPill, a tap on the arrow
 * straight to toggle, and from there control passes to selectItem, expand or collapse. pills_ and
 * def_.entries run in the same order, so active_ is an index into both.
 */
#include "navigation/navLevels/difficultyPicker.h"

#include <algorithm>

#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/transitions.h"
#include "foundation/sounds.h"
#include "runtime/display/image.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr AssetFolder kPickerDir{"navigation/myImages/navLevels/dropdown_difficulty/"};

struct PillSize {
  const char* image;
  float arrowX;
  float maxTextWidth;
};
constexpr PillSize kSmall{"pill-white-small.png", 331, 600};
constexpr PillSize kLarge{"pill-white.png", 376, 640};

constexpr float kTextSize = 60;
constexpr float kActiveTextX = -75;  // clear of the arrow
constexpr Color kTextColor = Color::grey(0.3f), kPressedTextColor = Color::grey(0);
constexpr float kPillStep = 160;

constexpr Ms kStaysOpen = 4000ms;
constexpr Ms kStagger = 40ms, kExpandTime = 200ms, kCollapseTime = 130ms;
constexpr float kDropsFrom = 200, kLeavesTo = 30;  // above its place
constexpr Vec2 kDropScale{0.7f, 0.4f};
constexpr float kLeaveScale = 0.9f;

void glide(DisplayObject& pill, float alpha, float scale, float y, Ms dur, Ms del) {
  gradualAlpha({.obj = pill, .v1 = alpha, .dur = dur, .del = del});
  scaleObj({.obj = pill, .sc = scale, .dur = dur, .del = del, .ease = Ease::outQuad});
  moveXY({.obj = pill, .y = y, .dur = dur, .del = del, .ease = Ease::outQuad});
}

}  // namespace

// Needs at least one entry, because front() is read here. The selection comes last, as it lays out
// the pills that addPill has put into pills_.
DifficultyPicker::DifficultyPicker(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)) {
  loadSounds(this, kPickerDir, {{"selectItem", "select_item.mp3"}, {"toggle"}});
  for (const Entry& entry : def_.entries) addPill(entry);
  addArrow();
  selectItem(def_.entries.front().id);
}

void DifficultyPicker::addPill(const Entry& entry) {
  const PillSize& size = def_.small ? kSmall : kLarge;
  auto& pill = add<Group>();
  pill.add<Image>(kPickerDir + size.image);
  Text& text = pill.add<Text>(
      {.text = entry.text, .font = def_.fontType, .size = kTextSize + entry.sizeOffset, .color = kTextColor});
  fitText(text, {.width = size.maxTextWidth});

  // Read before the push, so it is the index this pill is about to get.
  const std::size_t index = pills_.size();
  pills_.push_back({&pill, &text});
  // The listeners hold the index and the Text, not the address of a Pill, since a later push_back
  // may move the elements of pills_.
  pill.onTouch([this, index, &text](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && enabled_ && index != active_) text.setFillColor(kPressedTextColor);
    if (event.isOver()) text.setFillColor(kTextColor);
    return true;
  });
  pill.onTap([this, index](const TapEvent&) {
    if (enabled_) tapPill(index);
    return true;
  });
}

void DifficultyPicker::addArrow() {
  auto& arrow =
      add<Image>(kPickerDir + (def_.expandDir == ExpandDir::up ? "arrow-pill-up.png" : "arrow-pill-down.png"));
  arrow.setX((def_.small ? kSmall : kLarge).arrowX);
  addDummyTouchTap(arrow);
  arrow.onTap([this](const TapEvent&) {
    if (enabled_) toggle();
    return true;
  });
}

std::size_t DifficultyPicker::placeOf(Difficulty id) const {
  const auto found = std::ranges::find(def_.entries, id, &Entry::id);
  return found == def_.entries.end() ? 0 : static_cast<std::size_t>(found - def_.entries.begin());
}

// With three entries, the second one active and the column going down, the rest places become 160,
// 0 and 320: the active pill takes no step.
void DifficultyPicker::selectItem(Difficulty id) {
  active_ = placeOf(id);
  const float step = def_.expandDir == ExpandDir::up ? -kPillStep : kPillStep;
  float lastY = 0;
  for (Pill& pill : pills_) {
    const bool isActive = &pill == &pills_[active_];
    pill.restY = isActive ? 0 : lastY += step;
    pill.text->setX(isActive ? kActiveTextX : 0);
    // A glide that is still running would overwrite the values set below.
    cancelAllTrans(pill.group);
    pill.group->setAlpha(isActive ? 1 : 0);
    pill.group->setScale(1);
    pill.group->setY(pill.restY);
    pill.group->skipInterpolation();
  }
  collapse();
}

void DifficultyPicker::tapPill(std::size_t index) {
  // Without an allowTouchFunc a tap is allowed. The arrow does not ask it.
  if (def_.allowTouchFunc && !def_.allowTouchFunc()) return collapse();
  if (index == active_) return toggle();
  play("selectItem");
  // Selected before the callback runs, so activeItem() already gives the new entry there.
  selectItem(def_.entries[index].id);
  if (def_.customOnSelect) def_.customOnSelect();
}

void DifficultyPicker::toggle() {
  if (expanded_) return collapse();
  expand();
  play("toggle");
}

void DifficultyPicker::expand() {
  expanded_ = true;
  waitTrans({.obj = this, .del = kStaysOpen, .func = [this] { collapse(); }});
  for (std::size_t i = 0; i < pills_.size(); ++i) {
    const auto& [group, text, restY] = pills_[i];
    text->setFillColor(kTextColor);
    if (i == active_) continue;
    // A pill caught halfway through closing turns back from where it is; one that has faded out
    // starts from above its place.
    if (group->alpha() == 0) {
      group->setY(restY - kDropsFrom);
      group->setScale(kDropScale.x, kDropScale.y);
      group->skipInterpolation();
    }
    glide(*group, 1, 1, restY, kExpandTime, kStagger * static_cast<int>(i));
  }
  if (def_.customOnExpand) def_.customOnExpand();
}

void DifficultyPicker::collapse() {
  // Makes repeated calls harmless, which selectItem relies on when the column is closed.
  if (!expanded_) return;
  expanded_ = false;
  // Otherwise the wait begun by this opening could close a later one too early.
  cancelTrans(this, delTransIndex);
  for (std::size_t i = 0; i < pills_.size(); ++i) {
    const auto& [group, text, restY] = pills_[i];
    text->setFillColor(kTextColor);
    // The reverse of the opening order: with three pills the delays are 80, 40 and 0 ms.
    const Ms delay = kStagger * static_cast<int>(pills_.size() - 1 - i);
    if (i != active_) glide(*group, 0, kLeaveScale, restY - kLeavesTo, kCollapseTime, delay);
  }
}

void DifficultyPicker::play(std::string_view sound) {
  if (!def_.mute) playSound(this, sound);
}

}  // namespace wz
