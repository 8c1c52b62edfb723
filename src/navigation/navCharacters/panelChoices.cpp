// Picking, adding and deleting the drawer's characters.
#include <algorithm>
#include <array>
#include <utility>

#include "foundation/common/assetFolders.h"
#include "foundation/common/touchFeedback.h"
#include "navigation/bin.h"
#include "navigation/navCharacters/characterPanel.h"
#include "profiles/profile.h"

namespace wz {
namespace {

constexpr float kButtonsY = 1150;
constexpr float kButtonsFromMiddle = 140;
constexpr float kDimmedAlpha = 0.3f;

constexpr Ms kShortestAddInterval = 1000ms;
constexpr Ms kPauseForScroll = 500ms;
constexpr Ms kIdleAfterGreeting = 1300ms;
constexpr std::array kGreetings{Feeling::embarrassed, Feeling::superHappy, Feeling::crafty,
                                Feeling::surprised,   Feeling::confident,  Feeling::happySimple};

}  // namespace

void CharacterPanel::addButtons() {
  // Shared by both buttons. A side of 1 puts the button 140 right of the page's middle, and -1
  // puts it 140 left.
  const auto setUp = [this](DisplayObject& button, float side, Callback action) {
    button.setPosition(CharacterGrid::kPageWidth / 2 + side * kButtonsFromMiddle, kButtonsY);
    addTouchFeedback(button, {.sc = 1.3f, .beganCondition = [this] { return panelEnabled(); }});
    // The tap is used up even when the panel is not enabled, so it does not pass on to what lies
    // behind.
    button.onTap([this, action = std::move(action)](const TapEvent&) {
      if (panelEnabled()) action();
      return true;
    });
  };
  delButton_ = &add<Bin>();
  setUp(*delButton_, 1, [this] { setDeletionMode(!isInDeletionMode_); });
  addButton_ = &add<Image>(navImgDir + "icon-add.png");
  setUp(*addButton_, -1, [this] { addPanelChar(); });
}

void CharacterPanel::updatePanelButtons() {
  const auto update = [this](DisplayObject& button, bool usable) {
    // The look depends on the number of characters alone; a button that is merely not listened to
    // does not dim.
    button.setAlpha(usable ? 1 : kDimmedAlpha);
    button.setTouchEnabled(usable && listening_);
    button.setTapEnabled(usable && listening_);
  };
  // The last character must stay, so deletion mode ends along with the button's use.
  if (page_->numChars() == 1) setDeletionMode(false);
  update(*delButton_, page_->numChars() > 1);
  update(*addButton_, page_->numChars() < def_.maxChars);
}

void CharacterPanel::onCharacterTap(int charNum) {
  // A tap on a closed drawer only opens it, whichever character was hit. In an open one, deletion
  // mode comes first; otherwise a tap on the current character just closes the drawer.
  if (!isOpen_) return openPanel();
  if (isInDeletionMode_) return deletePanelChar(charNum);
  charNum == def_.profile.playCharNum() ? closePanel() : selectPanelChar(charNum, 1ms);
}

void CharacterPanel::selectPanelChar(int charNum, Ms pauseBeforeClosing) {
  // The old character is calmed before the callback, because selected() means the new one
  // afterwards.
  page_->selected().stopIdling();
  page_->selected().beNeutral();
  def_.selectCharacter(charNum);
  greetSelected();
  page_->moveCircle(pauseBeforeClosing, [this] { closePanel(); });
}

void CharacterPanel::greetSelected() {
  page_->selected().be(runtime().random().pick(kGreetings), {.mute = true});
  page_->selected().startIdling(kIdleAfterGreeting);
}

void CharacterPanel::addPanelChar() {
  // A second tap within 1000 ms is dropped, so a quick double tap adds one character.
  if (runtime().now() - prevAddTime_ <= kShortestAddInterval) return;
  prevAddTime_ = runtime().now();
  setDeletionMode(false);
  // The profile grows first, then the page, and only then are the buttons updated and the last
  // number selected, as both rely on the new count.
  def_.addCharacter();
  page_->addLast();
  updatePanelButtons();
  selectPanelChar(page_->numChars(), page_->isScrolling() ? kPauseForScroll : 1ms);
}

// The selection stays with its character, or else passes to whoever takes its place.
void CharacterPanel::deletePanelChar(int charNum) {
  prevDeletionTime_ = runtime().now();
  const int before = def_.profile.playCharNum();
  // numChars() still includes the one being deleted. With five characters and number 3 selected,
  // deleting 1 gives 2, and deleting 3 gives 3, the former 4. With 5 selected, deleting 5 gives
  // min(5, 4) = 4.
  const int after = std::min(charNum < before ? before - 1 : before, page_->numChars() - 1);
  def_.deleteCharacter(charNum, after);
  page_->removeChar(charNum);
  // A greeting is due when another character has taken over, the circle's move when the number has
  // changed. Deleting 3 of 5 while it is selected greets but leaves the circle in place.
  if (charNum == before) greetSelected();
  if (after != before) page_->moveCircle();
  updatePanelButtons();
}

void CharacterPanel::setDeletionMode(bool on) {
  // exchange returns the former mode, so setting the same mode twice does nothing.
  if (std::exchange(isInDeletionMode_, on) == on) return;
  delButton_->setHungry(on);
  page_->showDeleteSigns(on);
}

}  // namespace wz
