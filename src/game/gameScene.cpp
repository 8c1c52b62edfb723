/*
 * Puts a chapter together and drives it. The constructor builds the scenery, the levels with their
 * character and camera, and the front, then starts the camera and the first level and registers
 * the frame pass. Each tick checks the active level, moves the camera and lets the layers follow.
 * The levels call back through the SceneHooks overrides, some of them while the scene is still
 * being built, so the order of construction matters.
 */
#include "game/gameScene.h"

#include "characters/character.h"
#include "elements/elementTable.h"
#include "foundation/common.h"
#include "foundation/common/sceneArt.h"
#include "game/camera.h"
#include "game/chamber/chamber.h"
#include "game/chapterMusic.h"
#include "game/developerAids.h"
#include "game/layers.h"
#include "game/resetButton.h"
#include "level_engine/activeLevel.h"
#include "levels/levels.h"
#include "profiles/userProfiles.h"
#include "runtime/display/shapes.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kRunawaySpeed = 100;  // units a second

// The first puzzle is reached by way of the castle's entrance; any other is entered directly.
int startLevelOf(const Profile& profile, const Levels& levels) {
  const PuzzleID last = profile.puzzleLastPlayed();
  // Level 1 skips the lookup and starts at the head of the chain; for a later one the difficulty
  // helps to decide where its puzzle lies.
  return last.level == 1 ? 1 : levels.levelFromPuzzleNum(profile.gameDifficulty(), last.chapter, last.level);
}

// A chapter that is played again earns nothing while others remain to be finished.
bool computeProgressAllowsGifts(const Profile& profile, const Settings& settings) {
  // With progress in chapter 3, a replay of chapter 2 gives 3 <= 2 and earns nothing, while
  // chapter 3 itself does. Test mode and a fully unlocked game pass regardless.
  return settings.getTestMode() || profile.getAllLevelsUnlocked() ||
         profile.puzzleProgress().chapter <= profile.puzzleLastPlayed().chapter;
}

}  // namespace

GameScene::GameScene(Spawn spawn, const Def& def) : Group(spawn), navigation_(def.navigation) {
  const Profile& profile = def.profiles.active();
  runtime().physics().start();
  // These steps add to the same group from back to front: scenery, chapter, water, then textures
  // and buttons. The water also needs the levels that buildChapter() creates.
  layers_ = std::make_unique<ParallaxLayers>(*this, def.chapter, profile.gameDifficulty());
  buildChapter(def);
  layers_->addWaves(*this, *game_);
  buildFront(def.leftCurtainW);
  if (profile.musicEnabled()) music_ = add<ChapterMusic>(def.chapter);

  camera_->update({.from = CameraEvent::start});
  // The hooks for entering a level use the reset button and the camera, so both exist before the
  // first level starts.
  game_->activeLevel().start();
  // Places the layers once before the first tick; it moves the water too, and so must come after
  // addWaves().
  layers_->follow(game_->chapterGr().position());
  // Registered after the building, because the frame pass uses the game, the camera, the layers
  // and the button without checking them.
  frameListener_ = runtime().onFrame(*this, [this] { gameOnEnterFrame(); });
  if (def.common.settings.getTestMode()) listenForNeighbourKeys(*this, *game_);
}

// Defined here, where the types held by the unique pointers are complete; the header merely
// declares them.
GameScene::~GameScene() = default;

void GameScene::buildChapter(const Def& def) {
  const Profile& profile = def.profiles.active();
  // Added before the chapter group, so that these dragons lie behind it.
  auto& backDragons = add<Group>();
  auto& chapterGr = add<ChapterGroup>();
  game_ = std::make_unique<GameContext>(GameSetup{def.common, def.profiles, def.levels, elementTable(), *this,
                                                  chapterGr, backDragons, def.trapped, def.chapter,
                                                  startLevelOf(profile, def.levels)});
  // The draw of the sweets depends on these two.
  chapterGr.progressAllowsGifts = computeProgressAllowsGifts(profile, def.common.settings);
  // Reads progressAllowsGifts, and so follows it.
  setAllowDragon();

  game_->createLevels();
  createCharacter(*game_);
  camera_ = std::make_unique<Camera>(*game_, def.leftCurtainW);
}

void GameScene::buildFront(float leftCurtainW) {
  const Common& common = game_->common();
  createFrontTexture(*this, common.settings);
  createFrontGradient(*this, common.settings, game_->commonLevel().activeChapterNum);
  if (common.settings.xMas) createSnowShowers(*this);
  resetButton_ = add<ResetButton>(*game_);
  if (common.settings.displayChapterLevel) infoText_ = createInfoText(*this);
  if (leftCurtainW > 0) {
    // Added last, to cover everything else. Its middle lies half its width in: a strip of 80 is
    // centred 40 from the left edge and reaches from 0 to 80.
    auto& curtain = add<Rect>(leftCurtainW, common.screen.screenH);
    curtain.setPosition(common.screen.leftEdge + leftCurtainW / 2, halfH);
    curtain.setFillColor({0, 0, 0});
  }
}

void GameScene::playChapterMusic() {
  if (music_) music_->play();
}

void GameScene::gameOnEnterFrame() {
  // A failed check resets the level and drops the rest of this tick.
  if (!game_->activeLevel().checkFrame()) return resetButton_->resetAtOnce();

  const CommonLevel& level = game_->commonLevel();
  if (level.gameStatus == GameStatus::play) camera_->update({.from = CameraEvent::enterFrame});
  if (level.currLevelIsRunner()) stopRunawayCharacter();
  // The layers and the effects come after the camera and the runaway check, so that they use the
  // positions of this tick.
  layers_->follow(game_->chapterGr().position());
  game_->chapterGr().charEffects.setPosition(game_->charGr().position());
  camera_->showBeamsOnceSettled();
}

// A flung character waits just off the screen for the camera to catch up.
void GameScene::stopRunawayCharacter() {
  const LevelCharacter& character = game_->charGr();
  const ScreenMetrics& screen = game_->common().screen;
  // The character's position is relative to the chapter group, which moves under the screen, so
  // the group's own is added.
  const float screenX = character.x() + game_->chapterGr().x();
  const Vec2 velocity = character.velocity();
  const bool pastRight = screenX > screen.rightEdge + kCellSize && velocity.x > kRunawaySpeed;
  const bool pastLeft = screenX < screen.leftEdge - kCellSize && velocity.x < kRunawaySpeed;
  if (!pastRight && !pastLeft) return;
  // The sideways speed and the spin are taken away, while the fall or rise goes on.
  character.body()->setLinearVelocity({0, velocity.y});
  character.body()->setAngularVelocity(0);
}

void GameScene::enterEndLevel() {
  // Null when the player has turned music off.
  if (music_) music_->fadeOut();
  navigation_.playMainSongInChamber();
}

ChamberHooks& GameScene::createChamber(LevelGroup& lastLevel) {
  // chamber() may be used from here on; before this there is nothing behind it.
  chamber_ = lastLevel.add<Chamber>(*this);
  return *chamber_;
}

void GameScene::enterRunnerLevel() {
  resetButton_->setEnabled(false);
  setInfoText();
}

void GameScene::enterPuzzleLevel(int /*puzzleNum*/) {
  resetButton_->setEnabled(true);
  setInfoText();
}

void GameScene::setInfoText() {
  if (infoText_) infoText_->setText(describePlace(*game_));
}

void GameScene::animateResetBut() { resetButton_->startTrappedPulses(); }

// For a player who has finished every chapter, the dragons come out with the first sweet.
void GameScene::setAllowDragon() {
  const Profile& profile = game_->profile();
  ChapterGroup& chapterGr = game_->chapterGr();
  // With all levels unlocked progressAllowsGifts is true from the start, so the sweets decide
  // instead. Each call works it out anew from the profile.
  chapterGr.dragonAllowed = profile.getAllLevelsUnlocked()
                                ? profile.sweetsWonNumInChapter(game_->commonLevel().activeChapterNum) > 0
                                : chapterGr.progressAllowsGifts;
}

void GameScene::updateCamera(const CameraUpdate& update) { camera_->update(update); }

// The character is first put on its cell before there is a camera.
void GameScene::forceCagePosition() {
  if (camera_) camera_->rig().centreCage();
}

// Unlike forceCagePosition(), this needs the camera to exist.
void GameScene::holdCageOnLift(std::optional<float> shiftX) { camera_->rig().holdCageOnLift(shiftX); }

}  // namespace wz
