// What stands where on the settings page. Its x counts from the middle of the screen, its y from the top of the page.
#include "foundation/common.h"
#include "foundation/common/fitText.h"
#include "foundation/common/listeners.h"
#include "foundation/common/sceneArt.h"
#include "foundation/common/scrollingPage.h"
#include "foundation/common/touchFeedback.h"
#include "levels/levels.h"
#include "navigation/bin.h"
#include "navigation/navigation.h"
#include "runtime/display/image.h"
#include "runtime/display/shapes.h"
#include "settings_screens/dropdown_users.h"
#include "settings_screens/label.h"
#include "settings_screens/navSettings.h"

namespace wz {
namespace {

// The constants from here to kPageHeight run down the page. Captions and tick options share a
// centre line, so kEasyY places the "select levels" caption, the easy circle and its tap zone
// together.
constexpr float kTitleY = 290;
constexpr float kPlayersY = 587.5f;
constexpr float kLowerBandTop = 810;
constexpr float kEasyY = 970;
constexpr float kHardY = 1255;
constexpr float kMusicY = 1625.5f;
constexpr float kNoteY = 1845;
constexpr float kDeleteTop = 1910.5f;
// The last band is 400 high, which makes the page 1910.5 + 400 = 2310.5 units high. Moving
// kDeleteTop moves the page's end with it.
constexpr float kPageHeight = kDeleteTop + 400;

constexpr float kButtonSize = 175;
constexpr float kAddX = 700;
constexpr float kOptionX = -110;  // of a tick circle's left edge
constexpr float kCaptionRight = -130;
// The circle spans -110 to 65, so the label starts at 75, 10 units to the right of it.
constexpr float kOptionLabelX = kOptionX + 185;
constexpr float kCountX = 70;  // a little left of the option's label, under which it stands
constexpr Vec2 kCaptionBox{820, 200};
// The x counts from the middle of the page and the y from kDeleteTop. The delete group takes the x
// and the bin inside it takes the y.
constexpr Vec2 kBinPlace{-17, 156};

constexpr int kLargeScreenPixels = 1400;
constexpr float kRoomForSystemBars = 380;
constexpr float kInputTopMargin = 70;
constexpr float kTapTopMargin = 20;  // a control that has all but scrolled away does nothing

std::string settingsImage(std::string_view name) { return (navImgDir + "navSettings/").append(name); }

// The anchor's x of 1 puts the text's right edge at -130, so captions of different lengths end 20
// units before the tick circle at -110.
void addCaption(Group& page, std::string text, float y) {
  createLabel(page, {.text = std::move(text), .position = {kCaptionRight, y}, .anchor = {1, 0.5f}, .box = kCaptionBox});
}

// Chapters count from 1, so the loop includes the total itself. A difficulty without chapters
// gives 0.
int countPuzzles(const Levels& levels, Difficulty difficulty) {
  int count = 0;
  for (int chapter = 1; chapter <= levels.getTotalChapters(difficulty); ++chapter)
    count += levels.getTotalPuzzles(difficulty, chapter);
  return count;
}

// Puts the number where the first "#num#" stands: "#num# levels" with 40 becomes "40 levels". A
// translation without the mark comes back unchanged, and a second mark would stay in the text.
std::string withNumber(std::string text, int number) {
  constexpr std::string_view kMark = "#num#";
  const std::size_t place = text.find(kMark);
  return place == std::string::npos ? text : text.replace(place, kMark.size(), std::to_string(number));
}

}  // namespace

std::string NavSettings::text(std::string_view key) const { return common().language.getString(key).text; }

// Chooses the smaller of two font sizes, for example 120 instead of 140 for the title. It goes by
// the screen's pixels, while positions on the page are in units.
bool NavSettings::isLargeScreen() const { return common().screen.pixelWidth >= kLargeScreenPixels; }

void NavSettings::addBackdrop() {
  Image& background = createMoonlessBackground(*this);
  // The extra 380 units are added when the navigation bar is going to be hidden. The bands of the
  // page have the same extra width whether it is or not.
  if (navigation().willHideNavigationBar) background.setSize(background.size() + Vec2{kRoomForSystemBars, 0});

  auto& dragon = add<Image>(settingsImage("dragon-blured.png"));
  dragon.setPosition(halfW + 300, common().screen.botEdge - 230);
  dragon.setScale(20.f / 9);
  dragon.setAlpha(0.73f);
}

void NavSettings::createPage() {
  // The touch handler uses picker_, which is set by addPlayersRow at the end of this method. No
  // touch may reach the page before this method has returned.
  page_ = &add<ScrollingPage>({.height = kPageHeight, .startsAtEnd = true, .onTouchBegan = [this] {
                                 removeInputText();
                                 picker_->collapse();
                               }});
  page_->setX(halfW);
  // Later children are drawn over earlier ones, so the bands have to come before the labels and
  // controls that stand on them.
  addBands();
  createLabel(*page_, {.text = text("settings"),
                       .position = {0, kTitleY},
                       .box = {common().screen.screenW - 180, 240},
                       .size = isLargeScreen() ? 120.f : 140.f});
  addCaption(*page_, text("select levels"), kEasyY);
  addDifficultyOption(Difficulty::easy, kEasyY);
  addDifficultyOption(Difficulty::hard, kHardY);
  addMusicOption();
  if (common().settings.getStoreAndPlatform().platform != Platform::android) addSoundNote();
  addDeleteSection();
  addPlayersRow();  // last, since its list drops over the rest
}

// Lays three bands edge to edge from 0 to kPageHeight, the middle one denser than its neighbours.
// A Rect is placed by its centre, hence the mean of top and bottom: the first band runs from 0 to
// 810 and gets y 405.
void NavSettings::addBands() {
  const auto addBand = [this](float top, float bottom, float alpha) {
    auto& band = page_->add<Rect>(common().screen.screenW + kRoomForSystemBars, bottom - top);
    band.setY((top + bottom) / 2);
    band.setAlpha(alpha);
  };
  addBand(0, kLowerBandTop, 0.12f);
  addBand(kLowerBandTop, kDeleteTop, 0.3f);
  addBand(kDeleteTop, kPageHeight, 0.12f);
}

// The button and its label share one group, addControl_, so both can be changed together. The
// label's top is 87.5 + 15 = 102.5 below the button's centre, which is 15 below the circle's edge.
void NavSettings::addPlayersRow() {
  addControl_ = &page_->add<Group>();
  addControl_->setPosition(kAddX, kPlayersY);
  createLabel(*addControl_,
              {.text = text("new"), .position = {0, kButtonSize / 2 + 15}, .anchor = {0.5f, 0}, .box = {520, 110}});
  auto& button = addControl_->add<Group>();
  button.add<Image>(navImgDir + "icon-add.png");
  makeTouchArea(button.add<Circle>(kButtonSize));
  addTouchFeedback(button, {.sc = 1.3f, .disableTouchesBelow = true, .beganCondition = [this] {
                              return shown_ && mayCreatePlayer();
                            }});
  button.onTap([this](const TapEvent&) {
    createPlayer();
    return true;
  });

  picker_ = &page_->add<PlayerPicker>({.profiles = profiles(),
                                       .navigation = navigation(),
                                       .inputTopLimit = common().screen.topEdge + kInputTopMargin,
                                       .customAfterSelect = [this] { refreshControls(); }});
  picker_->setY(kPlayersY);
}

// The difficulty's name is also the language key. If toString gives "easy", the label is the entry
// "easy" and the count is "num easy levels", so renaming a difficulty needs new entries in the
// texts.
void NavSettings::addDifficultyOption(Difficulty difficulty, float y) {
  difficultyTicks_[difficulty] = &createTickOption(y, 550, [this, difficulty] { chooseDifficulty(difficulty); });
  const std::string id(toString(difficulty));
  createLabel(*page_, {.text = text(id), .position = {kOptionLabelX, y - 37}, .anchor = {0, 0.5f}, .box = {770, 105}});

  const TextRecord count = common().language.getString("num " + id + " levels");
  // The entry's custom1 is added to the font size, so a language with a long text can ask for a
  // smaller one. The count's top lies 15 below the option's centre line, while the label is
  // centred 37 above it.
  createLabel(*page_, {.text = withNumber(count.text, countPuzzles(levels(), difficulty)),
                       .position = {kCountX, y + 15},
                       .anchor = {0, 0},
                       .box = {910 - common().screen.leftEdge, 170},
                       .size = (isLargeScreen() ? 45.f : 50.f) + count.custom1(),
                       .color = Color::grey(0)});
}

void NavSettings::addMusicOption() {
  musicTick_ = &createTickOption(kMusicY, 500, [this] { toggleMusic(); });
  addCaption(*page_, text("music"), kMusicY);
}

// Answers the tick.
DisplayObject& NavSettings::createTickOption(float y, float zoneWidth, Callback onTap) {
  // Works out the circle's centre from its left edge: -110 + 87.5 = -22.5. The circle is added
  // before the tick, which therefore lies on top. The tick alone is returned, so a caller that
  // changes it leaves the circle as it is.
  const Vec2 centre{kOptionX + kButtonSize / 2, y};
  page_->add<Image>(settingsImage("tick-circle.png")).setPosition(centre);
  auto& tick = page_->add<Image>(settingsImage("tickbox.png"));
  tick.setPosition(centre);
  // The zone starts at -230, 120 to the left of the circle, whatever its width. With a width of
  // 550 its centre is at 45 and it ends at 320, so a tap on part of the label counts too.
  createTapZone(Bounds::around({kOptionX - 120 + zoneWidth / 2, y}, {zoneWidth, kButtonSize + 65}), std::move(onTap));
  return tick;
}

void NavSettings::addSoundNote() {
  const TextRecord entry = common().language.getString("sound problems");
  auto& note = page_->add<Text>(
      {.text = "* " + entry.text, .font = "Arial", .size = (isLargeScreen() ? 50.f : 58.f) + entry.custom1()});
  // The text has to be fitted before its width is read, since the position and the tap zone below
  // both use that width. The note ends 50 units before the right edge of the screen: with a
  // screenW of 2000 and a note 600 wide, its centre is at 1000 - 50 - 300 = 650.
  fitText(note, {.width = fullW - 100});
  note.setPosition(common().screen.screenW / 2 - 50 - note.width() / 2, kNoteY);
  note.setAlpha(0.8f);
  createTapZone(Bounds::around(note.position(), {note.width(), 150}), [this] { showSoundPopup(); });
}

void NavSettings::addDeleteSection() {
  deleteControl_ = &page_->add<Group>();
  deleteControl_->setPosition(kBinPlace.x, kDeleteTop);
  const TextRecord label = common().language.getString("delete round");
  createLabel(*deleteControl_, {.text = label.text,
                                .position = {0, 256},
                                .anchor = {0.5f, 0},
                                .box = {1100, 135},
                                .size = 57 + label.custom1()});
  auto& bin = deleteControl_->add<Bin>();
  bin.setY(kBinPlace.y);
  // With a single player left, the bin does not respond to a touch. The tap itself is taken by the
  // zone below, which belongs to the page and not to the group, so its y is counted from
  // kDeleteTop.
  addTouchFeedback(
      bin, {.sc = 1.3f, .disableTouchesBelow = true, .beganCondition = [this] { return shown_ && numPlayers() > 1; }});
  createTapZone(Bounds::around({kBinPlace.x, kDeleteTop + 216}, {450, 380}), [this] { askToDeletePlayer(); });
}

// Gives the page an area whose tap runs the action. The callback is moved into the tap handler, so
// whatever it captures must live as long as the zone.
void NavSettings::createTapZone(const Bounds& area, Callback tapAction) {
  DisplayObject& zone = makeTouchArea(page_->add<Rect>(area.size()));
  zone.setPosition(area.centre());
  zone.onTap([this, tapAction = std::move(tapAction)](const TapEvent& tap) {
    if (!shown_) return false;
    // Comes before the position check, so a tap ends the typing of a name even where the action
    // does not run.
    removeInputText();
    // Compares the zone's centre, not the finger, with the top of the screen. With a topEdge of 0,
    // a zone whose centre has scrolled to 15 does nothing and one at 30 still acts.
    if (tap.target.localToContent().y > common().screen.topEdge + kTapTopMargin) tapAction();
    return false;
  });
}

}  // namespace wz
