/*
 * Builds the scenery of a chapter from tables and moves it at several speeds to give depth. The
 * sky, stars and towers are made first, and the water once the levels exist, since its strips are
 * placed by their start points. On each tick follow() works out how far the chapter has moved and
 * shifts each moving layer by its own share. The snow runs apart from this, on timers of its own.
 */
#include "game/layers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "castles/castleSheets.h"
#include "foundation/common.h"
#include "foundation/common/loops.h"
#include "foundation/common/numbers.h"
#include "foundation/common/objectTimers.h"
#include "foundation/common/sceneArt.h"
#include "foundation/common/snowEffect.h"
#include "level_engine/gameContext.h"

namespace wz {
namespace {

constexpr Difficulty easy = Difficulty::easy;
constexpr Difficulty hard = Difficulty::hard;
// Empty, which appliesTo() reads as a match for either difficulty.
constexpr std::optional<Difficulty> both;

// How far each layer moves for one unit of the camera.
constexpr float kStarsFactor = 0.4f;
constexpr float kTowersFactor = 0.5f;
// Above 1, so that the water passes faster than the chapter and seems nearer than it.
constexpr float kWavesFactor = 1.1f;
constexpr float kStarsRise = 0.3f;  // units a tick

// This castle is a tall one: its far towers stand upright, and it borrows the first castle's sky.
constexpr int kTallChapter = 4;

struct BackTowers {
  int chapter;
  std::optional<Difficulty> difficulty;
  int part;
  Vec2 topLeft;
};

// They follow each chain as it winds down and to the right.
constexpr BackTowers kBackTowers[] = {
    {1, both, 1, {0, 0}},        {1, both, 2, {0, 5120}},      {1, both, 1, {0, 10240}},  //
    {2, both, 1, {0, -1750}},    {2, both, 2, {10240, 3370}},                             //
    {2, easy, 1, {10240, 8490}}, {2, hard, 1, {20480, 3370}},                             //
    {3, both, 1, {0, 0}},        {3, easy, 2, {0, 5120}},      {3, easy, 1, {0, 10240}},  //
    {3, hard, 2, {10240, 5120}}, {3, hard, 1, {10240, 10240}},                            //
    {4, both, 1, {0, 0}},        {4, easy, 2, {2400, 9840}},   {4, hard, 2, {0, 10240}},  //
    {5, both, 1, {0, 0}},        {5, both, 2, {0, 5120}},      {5, both, 1, {2457.6f, 10240}}, {6, both, 1, {0, 0}},
    {6, easy, 2, {8704, 5120}},  {6, easy, 1, {13824, 10240}}, {6, hard, 2, {0, 5120}},        {6, hard, 1, {0, 10240}},
};
// The tall castle's pictures swap these two, to 5120 by 10240.
constexpr Vec2 kTowersSize{10240, 5120};
constexpr float kTowersAlpha = 0.2f;
constexpr float kTallTowersAlpha = 0.14f;

struct WaveStrip {
  int chapter;
  std::optional<Difficulty> difficulty;
  int level;  // along whose foot it starts
  int count;
  int cellsLeft;  // of that level's corner
};

// No level has this number; addWaves() replaces it with the chain's last level, whatever its
// length.
constexpr int kLastLevel = 0;
constexpr WaveStrip kWaveStrips[] = {
    {1, both, kLastLevel, 18, 4}, {3, both, kLastLevel, 18, 4},                                              //
    {4, both, kLastLevel, 18, 4}, {6, both, kLastLevel, 18, 4},                                              //
    {2, easy, 1, 75, 0},          {2, easy, 23, 33, 4},         {2, easy, 36, 24, 0}, {2, easy, 46, 18, 4},  //
    {2, hard, 1, 103, 0},         {2, hard, 24, 46, 1},         {2, hard, 33, 60, 0}, {2, hard, 43, 56, 0},  //
    {5, easy, 1, 75, 0},          {5, easy, 37, 83, 0},         {5, easy, 50, 16, 3},                        //
    {5, hard, 2, 53, 3},          {5, hard, 16, 46, 0},         {5, hard, 30, 25, 0}, {5, hard, 40, 65, 0},  //
    {5, hard, 52, 18, 4},
};
constexpr float kWaterLine = kMaxRows * kCellSize - 15;  // below a level's top
constexpr float kWaveSway = 15;
constexpr Ms kSwayTimeX = 1500ms;
constexpr Ms kSwayTimeY = 2000ms;
constexpr float kDepthOfWave = 90;  // how much taller than the content area a screen may be before water runs out

struct Spell {
  Ms shortest, longest;
};

constexpr Spell kSnowfall{8000ms, 20000ms};
constexpr Spell kClearSky{10000ms, 60000ms};

template <class Row>
bool appliesTo(const Row& row, int chapter, Difficulty difficulty) {
  // A row without a difficulty takes on the one asked for, and so always passes the second test.
  return row.chapter == chapter && row.difficulty.value_or(difficulty) == difficulty;
}

// The sky fills the screen unstretched, so that the moon is round in every window; what is too much hangs over the
// sides or the bottom.
void createBackgroundLayer(Group& view, int chapter) {
  // One unit larger on each side, so that no gap shows at the edges.
  const Bounds area = view.runtime().screen().visible.grownBy(1);
  auto& sky = view.add<Image>(fmt::format("castles/back_chapter{}.jpg", chapter == kTallChapter ? 1 : chapter));
  // The larger ratio covers both directions: for an area of 1200 by 800 and a picture of 1000 by
  // 500 the ratios are 1.2 and 1.6. At 1.6 it is 1600 wide, with 200 hanging over on either side.
  sky.setScale(std::max(area.width() / sky.width(), area.height() / sky.height()));
  // Held by its top edge, so that any excess height goes below the screen.
  sky.setAnchorY(0);
  sky.setPosition(halfW, area.yMin);
}

Group& createStructures(Group& view, int chapter, Difficulty difficulty) {
  const bool tall = chapter == kTallChapter;
  auto& structures = view.add<Group>();
  structures.setAlpha(tall ? kTallTowersAlpha : kTowersAlpha);
  for (const BackTowers& towers : kBackTowers) {
    if (!appliesTo(towers, chapter, difficulty)) continue;
    auto& image =
        structures.add<Image>(fmt::format("castles/back_towers/castle{}_back_towers_part{}.png", chapter, towers.part),
                              tall ? Vec2{kTowersSize.y, kTowersSize.x} : kTowersSize);
    // The table gives top left corners, so the pictures are held by theirs.
    image.setAnchor(0, 0);
    image.setPosition(towers.topLeft);
  }
  return structures;
}

void createWaveStrip(Group& waves, const GameContext& game, int count, Vec2 place) {
  const ScreenMetrics& screen = game.common().screen;
  // A screen that reaches out beyond the content's left edge is wider, and gets two more waves to
  // fill it.
  const int spare = std::abs(screen.leftEdge) < 5 ? 1 : 3;
  auto& strip = waves.add<Group>();
  for (int i = 0; i < count + spare; ++i) {
    DisplayObject& wave = game.sheets().createObjFromCommonSprite(strip, "wave");
    // Each wave overlaps the one before by a unit, which hides the seam: at a width of 100 they
    // stand at -1, 98 and 197.
    wave.setX(static_cast<float>(i) * (wave.width() - 1) - 1);
  }
  // On a screen 290 taller than the content the gain is (290 - 90) / 2 = 100. A strip 200 high is
  // then scaled by 1.5 and set 100 lower. Up to 90 there is no gain, and the strip stays as it is.
  if (const float gain = (screen.screenH - fullH - kDepthOfWave) / 2; gain > 0) {
    strip.setYScale((strip.height() + gain) / strip.height());
    place.y += gain;
  }
  strip.setPosition(place);
  // Both swings are centred on the place, so it must be final by now. Their unequal times keep the
  // strip from swaying along one straight line.
  moveXLoop({.obj = strip, .v1 = place.x - kWaveSway, .v2 = place.x + kWaveSway, .dur = kSwayTimeX, .startValue = 2});
  moveYLoop({.obj = strip, .v1 = place.y - kWaveSway, .v2 = place.y + kWaveSway, .dur = kSwayTimeY, .startValue = 2});
}

void changeWeatherLater(SnowEffect& snow, bool falling) {
  const Spell spell = falling ? kSnowfall : kClearSky;
  // Each timer makes one change and then sets the next with the opposite state, so that snow and
  // clear sky take turns. The length of the wait depends on the weather now, not on the one to
  // come.
  startTimer(snow, randRange(snow.runtime().random(), spell.shortest, spell.longest), [&snow, falling] {
    falling ? snow.stop() : snow.start();
    changeWeatherLater(snow, !falling);
  });
}

}  // namespace

ParallaxLayers::ParallaxLayers(Group& view, int chapter, Difficulty difficulty)
    : origin_{view.runtime().screen().visible.xMin, view.runtime().screen().visible.yMin} {
  // Added from back to front: sky, stars, towers. The sky is not kept, as nothing moves it later.
  createBackgroundLayer(view, chapter);
  stars_ = &createStarsGr(view);
  structures_ = &createStructures(view, chapter, difficulty);
}

void ParallaxLayers::addWaves(Group& view, const GameContext& game) {
  const CommonLevel& level = game.commonLevel();
  waves_ = &view.add<Group>();
  for (const WaveStrip& strip : kWaveStrips) {
    const int levelNum = strip.level == kLastLevel ? level.numLevels() : strip.level;
    // The table holds the strips of all chapters; those for another chapter or difficulty, or for
    // a level that this chain lacks, are left out.
    if (!appliesTo(strip, level.activeChapterNum, game.diffMode()) || !level.hasLevel(levelNum)) continue;
    const Vec2 offset{-static_cast<float>(strip.cellsLeft) * kCellSize, kWaterLine};
    // The start point is scaled like the layer's movement, so that the two cancel out. For a level
    // at 1000 the strip lies at 1100 plus its offset; when the chapter has moved by 1000, the
    // layer has moved by 1100, and just the offset remains.
    createWaveStrip(*waves_, game, strip.count, level.table(levelNum).startPoint * kWavesFactor + offset);
  }
}

void ParallaxLayers::follow(Vec2 cameraPosition) {
  // How far the view has travelled into the chapter; it is zero while the chapter group stands at
  // the screen's corner.
  const Vec2 moved = origin_ - cameraPosition;
  stars_->setPosition(Vec2{stars_->initX, stars_->initY} - moved * kStarsFactor);
  // The stars also drift upwards by themselves, even when the camera rests.
  stars_->translateTiles({0, -kStarsRise});
  stars_->updateMatrix();
  structures_->setPosition(origin_ - moved * kTowersFactor);
  // Null until addWaves() has run, so that call must come before the first tick.
  waves_->setPosition(origin_ - moved * kWavesFactor);
}

// The flag says that snow is falling already, so the first change is a stop, after 8 to 20
// seconds.
void createSnowShowers(Group& parent) { changeWeatherLater(parent.add<SnowEffect>(), true); }

}  // namespace wz
