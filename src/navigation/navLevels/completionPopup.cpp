/*
 * Builds a popup that praises the player and ties a peeping figure to its opening and closing. The
 * figure is created first, because the popup's callbacks refer to it, and is placed only when the
 * panel's width is known. Its positions are then all reckoned from the panel's left edge.
 */
#include "navigation/navLevels/completionPopup.h"

#include "foundation/common.h"
#include "foundation/common/assetFolders.h"
#include "foundation/common/transitions.h"
#include "navigation/genericPopup.h"
#include "runtime/display/image.h"

namespace wz {
namespace {

constexpr float kPanelScale = 1.25f, kTextYOffset = -110;

// The Wuzzlet behind the panel.
class Peeper : public Image {
 public:
  explicit Peeper(Spawn spawn) : Image(spawn, navImgDir + "navLevels/popup_char.png") {
    setScale(kScale);
    setAlpha(0);
  }

  // Must run before peep or withdraw, which measure from panelLeft_.
  void hideBehind(float panelLeft) {
    panelLeft_ = panelLeft;
    setPosition(panelLeft_ + kHiddenX, halfH + kBelowCentre);
  }

  // Goes out quickly and then springs the rest of the way. With the panel's left edge at 400 it
  // moves from 522 to 372 in 110 ms and then settles elastically at 342.
  void peep() {
    moveXY({.obj = this,
            .x = panelLeft_ + kPeepingX + kSpringsFrom,
            .dur = 110ms,
            .del = 300ms,
            .ease = Ease::inQuad,
            .start = [this] { lean(); },
            .func = [this] { springTo(kPeepingX); }});
  }

  void withdraw() {
    springTo(kHiddenX);
    // It is clear after 250 ms, long before the spring back ends at 1000, so the elastic swing at
    // the end is not seen.
    gradualAlpha({.obj = this, .v1 = 0, .dur = 150ms, .del = 100ms});
  }

 private:
  static constexpr float kScale = 1.3f, kBelowCentre = 80, kLeanDeg = -48;
  static constexpr float kHiddenX = 122, kPeepingX = -58, kSpringsFrom = 30;  // from the panel's left edge

  void lean() {
    // The last peep left it leaning, so it is set upright before it leans again.
    setRotation(0);
    gradualAlpha({.obj = this, .v1 = 1, .dur = 50ms});
    rotateObj({.obj = this, .v1 = kLeanDeg, .dur = 300ms, .ease = Ease::outQuad});
  }

  void springTo(float offset) {
    moveXY({.obj = this, .x = panelLeft_ + offset, .dur = 1000ms, .ease = Ease::outElastic});
  }

  float panelLeft_ = 0;
};

}  // namespace

GenericPopup& createCompletionPopup(Group& parent, Common& common, Difficulty finished, Callback yesAction,
                                    Callback noAction) {
  Language& language = common.language;
  const bool easy = finished == Difficulty::easy;
  // The easy record supplies the sizes and distances for both difficulties; after the hard one
  // only the praise is taken from elsewhere.
  const TextRecord layout = language.getString("congrats easy completed");
  const std::string praise = easy ? layout.text : language.getString("congrats hard completed").text;

  auto& peeper = parent.add<Peeper>();
  auto& popup = parent.add<GenericPopup>(
      {.common = common,
       .title = "",
       .text = joinSentences(praise, language.getString(easy ? "play hard" : "play easy").text),
       .textSizeOffset = layout.custom1(),
       .textDistFromEdge = layout.number("custom2", 200),
       .textYOffset = kTextYOffset,
       .scale = layout.number("popupScale", 1) * kPanelScale,
       .yesAction = std::move(yesAction),
       .noAction = std::move(noAction),
       .onShow = [&peeper] { peeper.peep(); },
       .onClose = [&peeper] { peeper.withdraw(); }});
  peeper.hideBehind(halfW - popup.squareW() / 2);
  popup.insertInPopup(peeper);
  return popup;
}

}  // namespace wz
