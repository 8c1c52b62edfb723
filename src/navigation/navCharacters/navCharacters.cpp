/*
 * Builds the screen where a character is dressed and keeps three things in step: the marks on the
 * tiles, the outfit in the profile and the figure in the drawer. Tile taps and drops from the
 * clone layer meet in applyBodyPart, which changes the marks first, then copies them into the
 * profile and redraws the figure. The drawer reports back through callbacks for choosing, adding
 * and deleting, and these save at once. Drags and changes of parts are refused while shown_ is
 * false.
 */
#include "navigation/navCharacters/navCharacters.h"

#include "foundation/common.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/sceneArt.h"
#include "foundation/common/toastMessage.h"
#include "navigation/navCharacters/characterPanel.h"
#include "navigation/navCharacters/cloneLayer.h"
#include "navigation/navCharacters/partRows.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"

namespace wz {
namespace {

constexpr Color kGreen = convertColorFrom255(69, 176, 163);
constexpr float kToastBelowTop = 11;
constexpr float kToastSizeOffset = -6;
constexpr Ms kFirstBlinkAfter = 4000ms;
constexpr Ms kBlinkPeriod = 25000ms;
// Used when characters are chosen, added or deleted. Changes of parts go through the request
// below, which leaves the check in.
constexpr SaveRequest kSaveActive{.activeOnly = true, .skipCheck = true};
constexpr SaveRequest kSaveActiveIfChanged{.activeOnly = true};

}  // namespace

NavCharacters::NavCharacters(Spawn spawn, const SceneSetup& setup, const TrappedFlag& trapped)
    : NavScene(spawn, setup), trapped_(trapped) {
  createMoonlessBackground(*this, true);
  createFrontTexture(*this, common().settings);
  addToast();
  // Must come before the rows and the panel, since both register their draggable pieces with
  // clones_. The layer's own callbacks read panel_ and rows_ only when they are called, so those
  // may still be null here.
  addCloneLayer();
  addRows();
  addPanel();
  // Built early, the layer would lie beneath the rows and the panel; raising it lets a dragged
  // copy pass over both. The toast is raised last so that it stays on top.
  clones_->toFront();
  toast_->toFront();
  setSceneHider(createMoonlessBackground(*this, true));
  startBlinkingNextButton();
}

void NavCharacters::addToast() {
  const TextRecord entry = common().language.getString("locked props message");
  toast_ = &add<ToastMessage>({.text = entry.text,
                               .sizeOffset = entry.number("custom1", kToastSizeOffset),
                               .font = common().fontsStyle1().light,
                               .showY = common().screen.topEdge + kToastBelowTop,
                               .showType = ToastMessage::ShowType::slide});
}

void NavCharacters::addCloneLayer() {
  clones_ = &add<CloneLayer>({.selectedCharScale = CharacterPanel::getSelectedCharScale(common().screen),
                              .getPlayChar = [this]() -> const MenuCharacter& { return panel_->grid().selected(); },
                              .allowsDrag = [this] { return shown_ && !panel_->isOpen(); },
                              .onTouchBegan = [this] { toast_->hide(); },
                              .onDropped =
                                  [this](PartType type, const std::string& id) {
                                    // Putting on and taking off share this route: the tile's mark
                                    // tells toggle which of the two is meant. A piece without a
                                    // won tile finds null and stays as it is.
                                    if (PartGroup* tile = rows_->findWonTile(type, id)) applyBodyPart(*tile);
                                  }});
}

void NavCharacters::addRows() {
  rows_ = &add<PartRows>({.profile = profiles().active(),
                          .onLockedTap = [this] { toast_->show(); },
                          .onScroll = [this] { toast_->hide(); }});
  for (PartGroup* tile : rows_->tiles()) {
    // Locked tiles keep the tap handler that PartRows gave them, and cannot be dragged.
    if (tile->locked) continue;
    clones_->makeDraggable(*tile);
    tile->onTap([this, tile](const TapEvent&) {
      // While a copy of this tile is out, the drop decides. Letting the tap act too could toggle
      // the piece twice and so undo the change.
      if (!rows_->arrowJustTapped() && !clones_->hasClone(*tile)) applyBodyPart(*tile);
      return true;
    });
  }
  rows_->markOutfit(profiles().active().playChar());
}

void NavCharacters::addPanel() {
  // Drags end before the rows fade, because allowsDrag only keeps new ones from starting once the
  // drawer is open.
  const auto onOpenPanel = [this] {
    toast_->hide();
    clones_->endAllCloneDrags();
    profiles().saveProfiles(kSaveActiveIfChanged);
    rows_->showHide(false);
  };
  panel_ = &add<CharacterPanel>({.profile = profiles().active(),
                                 .maxChars = Settings::maxChars,
                                 .greenRGBColor = kGreen,
                                 .getSceneEnabled = [this] { return shown_; },
                                 .onOpenPanel = onOpenPanel,
                                 .onClosePanel = [this] { rows_->showHide(true); },
                                 .selectCharacter = [this](int charNum) { selectCharacter(charNum); },
                                 .deleteCharacter = [this](int index, int next) { deleteCharacter(index, next); },
                                 .addCharacter = [this] { addCharacter(); },
                                 .trapped = &trapped_});
  // Characters are numbered from 1. Pieces put on later are registered by applyBodyPart.
  for (int num = 1; num <= panel_->grid().numChars(); ++num) clones_->makeDraggable(panel_->grid().character(num));
}

void NavCharacters::startBlinkingNextButton() {
  // One handle holds first the single timer and then the repeating one that replaces it, so one
  // cancel in onWillHide stops whichever is running.
  blinkTimer_ = startTimer(this, kFirstBlinkAfter, [this] {
    navigation().blinkNextButton();
    blinkTimer_ = startRepeatingTimer(this, kBlinkPeriod, [this] { navigation().blinkNextButton(); });
  });
}

// ---- Coming and going

void NavCharacters::onDidShow() {
  shown_ = true;
  rows_->setSwipeEnabled(true);
  panel_->setListening(true);
}

void NavCharacters::onWillHide() {
  profiles().saveProfiles(kSaveActiveIfChanged);
  // Cleared before the drags are ended, so that a late tap or drop finds applyBodyPart closed.
  shown_ = false;
  blinkTimer_.cancel();
  clones_->endAllCloneDrags();
  rows_->setSwipeEnabled(false);
  panel_->setListening(false);
}

bool NavCharacters::backFunction(bool fromDevice) {
  // True means the press has been dealt with here. The device's back button closes an open drawer
  // first, while the button on the screen leaves the scene even when the drawer is open.
  if (!shown_) return true;
  if (!fromDevice || !panel_->isOpen()) return false;
  panel_->closePanel();
  return true;
}

// ---- Changes of the profile

void NavCharacters::applyBodyPart(PartGroup& tile) {
  // No update comes back when the scene is not shown, or when the tile is the body already worn;
  // profile and figure then stay untouched.
  const std::optional<PartUpdate> update = shown_ ? rows_->toggle(tile) : std::nullopt;
  if (!update) return;
  // Another finger may be holding the piece that this one replaces.
  clones_->endDragsOfWorn(tile.type);

  Profile& profile = profiles().active();
  std::vector<CharData> chars = profile.chars();
  // The outfit is read back whole from the marks, so a rival that toggle unmarked leaves the
  // profile in the same step. Characters count from 1: number 3 is chars[2].
  chars[profile.playCharNum() - 1] = rows_->markedOutfit();
  profile.setChars(std::move(chars));

  MenuCharacter& character = panel_->grid().selected();
  character.updateMenuChar(tile.type, tile.id, *update);
  // The piece just put on is new to the clone layer, so the character is registered again.
  clones_->makeDraggable(character);
}

void NavCharacters::selectCharacter(int charNum) {
  Profile& profile = profiles().active();
  // The number has to change first, because playChar() below is read for the character it names.
  profile.setPlayCharNum(charNum);
  profiles().saveProfiles(kSaveActive);
  rows_->markOutfit(profile.playChar());
}

void NavCharacters::deleteCharacter(int deleteIndex, int newPlayCharNum) {
  std::vector<CharData>& chars = profiles().active().chars();
  // Both numbers count from 1, so deleteIndex 2 erases the element at begin() + 1. newPlayCharNum
  // belongs to the shortened list, which is why the erasing precedes the selection. The drawer
  // leaves deletion mode at one character, so the list does not run empty.
  chars.erase(chars.begin() + (deleteIndex - 1));
  selectCharacter(newPlayCharNum);
}

void NavCharacters::addCharacter() {
  // The new character goes to the end, where the drawer expects it: it then selects the highest
  // number.
  profiles().active().chars().push_back(getSimpleChar());
  profiles().saveProfiles(kSaveActive);
}

}  // namespace wz
