/*
 * Shows the players as pills stacked around one point, where the closed list leaves the active
 * player's pill alone in view. adjust() reads the profiles again and lays the pills out, and it
 * must follow each change of the profiles. Presses on the pills and on the arrow open the list,
 * choose a player or start an edit. During an edit the hidden name text serves to measure what is
 * typed, and lastValidText_ holds the last name that passed. removeInputText() stores that name in
 * whichever profile is active, so an edit has to end before the active player changes.
 */
#include "settings_screens/dropdown_users.h"

#include <array>
#include <cmath>
#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/fitText.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/transitions.h"
#include "foundation/settings.h"
#include "foundation/sounds.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/display/image.h"
#include "runtime/runtime.h"
#include "runtime/text/text.h"
#include "runtime/text/textField.h"

namespace wz {
namespace {

// Indexed by slot id - 1, so slot 1 takes the first colour.
constexpr std::array<Color, Settings::getMaxNumProfiles()> kSlotColors{{{1, 1, 1},
                                                                        {0.989f, 0.726f, 0.075f},
                                                                        {0.22f, 0.64f, 0.706f},
                                                                        {0.899f, 0.389f, 0.593f},
                                                                        {0.604f, 0.824f, 0.679f},
                                                                        {0.914f, 0.397f, 0.412f}}};
constexpr Color kNameColor = Color::grey(0.3f);

constexpr float kPillStep = 150;
constexpr float kArrowX = 376;
constexpr float kActiveNameX = -75;  // clear of the arrow
constexpr float kDropHeight = 200;
constexpr Ms kAutoCollapse = 4000ms;

constexpr float kLargestNameSize = 68;
constexpr float kSmallestNameSize = 41;
constexpr float kShortNameBytes = 10;
constexpr float kWidestName = 600;
constexpr float kNameGrowsUpTo = 550;
constexpr Vec2 kFieldSize{730, 200};

std::string pickerImage(std::string_view name) { return (navImgDir + "dropdown_users/").append(name); }

// The size is first guessed from the length, which overrates scripts of several bytes a letter.
void fitPillText(Text& text, std::string name) {
  const auto bytes = static_cast<float>(name.size());
  text.setText(std::move(name));
  text.setFontSize(twoDistMatch(bytes, kShortNameBytes, kMaxNameCharacters, kSmallestNameSize, kLargestNameSize, true));
  // Grows by one unit at a time until the name is 550 wide or its size is 68. The last step is
  // clipped: 67.5 becomes 68, not 68.5.
  while (text.width() < kNameGrowsUpTo && text.fontSize() < kLargestNameSize)
    text.setFontSize(std::min(text.fontSize() + 1, kLargestNameSize));
}

// The picker acts as soon as a finger comes down, and keeps the touch and the tap from what lies beneath it.
void onPress(DisplayObject& obj, Callback action) {
  obj.onTouch([action = std::move(action)](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) action();
    return true;
  });
  obj.onTap([](const TapEvent&) { return true; });
}

}  // namespace

PlayerPicker::PlayerPicker(Spawn spawn, Def def) : Group(spawn), def_(std::move(def)) {
  loadSounds(this, soundsCommonDir, {{"tick3"}, {"tick3-low"}});
  auto& column = add<Group>();
  // Each slot gets a pill, even one without a profile, so a player created later needs no new
  // objects. The ids must come in order from 1, because pills_[id - 1] is how a pill is found.
  for (int id = 1; id <= Settings::getMaxNumProfiles(); ++id) addPill(column, id);
  auto& arrow = add<Image>(pickerImage("arrow-pill-down.png"));
  arrow.setX(kArrowX);
  onPress(arrow, [this] { toggle(); });

  // Repairs come before adjust(), which shows the names and copies the active one into
  // lastValidText_.
  for (const Pill& pill : pills_) repairName(pill);
  adjust();
}

void PlayerPicker::addPill(Group& column, int id) {
  auto& group = column.add<Group>();
  group.add<Image>(pickerImage("pill-white.png")).setFillColor(kSlotColors[id - 1]);
  pills_.push_back({id, &group, &group.add<Text>({.color = kNameColor})});
  // What a press does is decided when it comes, against the activeNum_ of that moment, so the
  // handlers stay valid when the active player changes.
  onPress(group, [this, id] { id == activeNum_ ? startNameEdit() : selectPlayer(id); });
}

// A name of nothing but invisible characters would leave a blank pill.
void PlayerPicker::repairName(const Pill& pill) {
  Profile* profile = def_.profiles.find(pill.id);
  if (!profile) return;
  fitPillText(*pill.name, profile->name());
  if (pill.name->width() == 0) profile->setName(getDefaultProfileName(pill.id));
}

// ---- The list

void PlayerPicker::adjust() {
  // Clears expanded_ and cancels the timer while activeNum_ is still the old one. The fades it
  // starts are cancelled in the loop below.
  collapse();
  activeNum_ = def_.profiles.getActiveProfileID();
  float nextY = 0;
  for (Pill& pill : pills_) {
    const bool isActive = pill.id == activeNum_;
    cancelAllTrans(pill.group);
    // Set before the profile is looked up, so that the pill of an empty or deleted slot ends up
    // invisible.
    pill.group->setAlpha(isActive ? 1 : 0);
    const Profile* profile = def_.profiles.find(pill.id);
    if (!profile) continue;

    // Only the inactive pills advance nextY. With players 1, 2 and 3 and player 2 active, pill 1
    // gets 150, pill 2 gets 0 and pill 3 gets 300.
    pill.myY = isActive ? 0 : nextY += kPillStep;
    pill.group->setY(pill.myY);
    // An opening that was cut short may have left the pill squashed.
    pill.group->setScale(1);
    pill.group->skipInterpolation();
    pill.name->setX(isActive ? kActiveNameX : 0);
    fitPillText(*pill.name, profile->name());
    fitText(*pill.name, {.width = kWidestName});
  }
  activePill().group->toFront();
  lastValidText_ = def_.profiles.active().name();
}

void PlayerPicker::forEachOtherPill(const std::function<void(Pill&, int)>& action) {
  int place = 0;
  for (const int id : def_.profiles.getAvailableProfileIDs()) {
    // The active player is skipped but still takes up a place: with ids 1, 2 and 3 and player 2
    // active, the action gets places 0 and 2.
    if (id != activeNum_) action(pills_[id - 1], place);
    ++place;
  }
}

void PlayerPicker::toggle() {
  if (expanded_) return collapse();
  expand();
  playSound(this, "tick3");
}

void PlayerPicker::expand() {
  removeInputText();
  expanded_ = true;
  collapseTime_.reset();
  myTimer_ = startTimer(this, kAutoCollapse, [this] { collapse(); });
  forEachOtherPill([](Pill& pill, int place) {
    Group& group = *pill.group;
    // Only a fully faded pill starts raised and squashed. One that is still fading out turns back
    // from where it is, without a jump.
    if (group.alpha() == 0) {
      group.setY(pill.myY - kDropHeight);
      group.setScale(0.7f, 0.4f);
    }
    const Ms del = place * 60ms;
    gradualAlpha({.obj = group, .v1 = 1, .dur = 200ms, .del = del});
    scaleObj({.obj = group, .sc = 1, .dur = 200ms, .del = del, .ease = Ease::outQuad});
    moveXY({.obj = group, .y = pill.myY, .dur = 200ms, .del = del, .ease = Ease::outQuad});
  });
}

void PlayerPicker::collapse() {
  // A call on a closed list changes nothing, so collapseTime_ keeps the moment of the real
  // closing, on which collapsedWithin() relies.
  if (!std::exchange(expanded_, false)) return;
  collapseTime_ = runtime().now();
  myTimer_.cancel();
  const int lastPlace = static_cast<int>(def_.profiles.getAvailableProfileIDs().size()) - 1;
  // The pills fade in reverse order: with four players, place 3 starts at once and place 0 after
  // 120 ms.
  forEachOtherPill([lastPlace](Pill& pill, int place) {
    gradualAlpha({.obj = pill.group, .v1 = 0, .dur = 150ms, .del = (lastPlace - place) * 40ms});
  });
}

bool PlayerPicker::collapsedWithin(Ms time) const { return collapseTime_ && runtime().now() - *collapseTime_ < time; }

void PlayerPicker::selectPlayer(int id) {
  // The other pills are still fading out as an edit begins; its name belongs to the player who is active now.
  removeInputText();
  playSound(this, "tick3-low");
  def_.profiles.changeActiveProfile(id);
  adjust();
  // Called last, so that the callback finds the new player active and the picker already laid out.
  def_.customAfterSelect();
}

// ---- Editing the name

bool PlayerPicker::fieldHasPlace() const { return localToContent().y > def_.inputTopLimit; }

void PlayerPicker::startNameEdit() {
  // The place is tested as in adjustInputY(), which would otherwise end the new edit at the next
  // frame.
  if (inputText_ || !fieldHasPlace()) return;
  Text& name = *activePill().name;
  name.setVisible(false);
  inputText_ = add<TextField>({.size = kFieldSize,
                               .text = name.text(),
                               .fontSize = std::floor(name.fontSize()),
                               .align = TextAlign::center,
                               .color = kNameColor});
  inputText_->setX(kActiveNameX);
  inputText_->onUserInput([this](UserInputPhase phase) {
    // Starting to type closes the list, each change is checked, and any other phase ends the edit.
    if (phase == UserInputPhase::began) return collapse();
    phase == UserInputPhase::editing ? checkNameInput() : removeInputText();
  });
  inputText_->focus();
}

void PlayerPicker::checkNameInput() {
  Text& name = *activePill().name;
  fitPillText(name, std::string(cutName(inputText_->text())));
  // A name that is too wide or has no visible width gives way to the last valid one. Deleting the
  // only letter of "A" therefore brings "A" back.
  if (name.width() > kWidestName || name.width() == 0) fitPillText(name, lastValidText_);
  lastValidText_ = name.text();
  inputText_->setText(lastValidText_);
  inputText_->setFontSize(std::floor(name.fontSize()));
}

void PlayerPicker::adjustInputY() {
  if (!fieldHasPlace()) removeInputText();
}

void PlayerPicker::removeInputText() {
  if (!inputText_) return;
  inputText_->remove();
  activePill().name->setVisible(true);
  // Takes the last checked name, not the field's text, so a rejected entry cannot reach the
  // profile.
  def_.profiles.active().setName(lastValidText_);
  // An on-screen keyboard brings the system's bars back with it.
  def_.navigation.hideNavigationBar();
}

}  // namespace wz
