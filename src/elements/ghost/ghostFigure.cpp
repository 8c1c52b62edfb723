/*
 * Builds the visible ghost from one sprite sheet and switches its parts together. The body and the
 * face play named sequences, while the irises and lids sit in a group of their own that shows with
 * the neutral face alone. The sequence names are the link to the moods, which choose the next step
 * by the name of the one that ended.
 */
#include "elements/ghost/ghostFigure.h"

#include <string>
#include <utility>

#include "foundation/common/transitions.h"
#include "foundation/sprites.h"
#include "runtime/display/shapes.h"

namespace wz {
namespace {

constexpr SheetDescription b_ghostSprite{"ghostSprite", "blocks/ghost/ghost.png"};

constexpr Vec2 kEyeL{-24.5f, -29};
constexpr Vec2 kEyeR{21, -29};
constexpr float kIrisRadius = 6;
constexpr float kIrisReach = 4.7f;
constexpr float kLidRadius = 14;
constexpr Ms kBlinkTime = 35ms;

using Frames = std::vector<std::string>;

// With one opening frame and 5 repeats, the whistle gets six frames, five of them the same
// picture.
Frames thenHeld(Frames frames, const std::string& held, int times) {
  frames.insert(frames.end(), times, held);
  return frames;
}

std::vector<Sequence> faceSequences() {
  const auto sly = [](int first, int last) { return numberedFrames("fart-face_", first, last); };
  const std::string ahead = "fart-face_1";
  const Frames whistle = thenHeld({"expression_whistle1"}, "expression_whistle2", 5);
  // Glare names are assembled from parts elsewhere: nextOfGlare joins "look", the side, "Angry"
  // and a number from 1 to 3, which here means a stay of 400, 1000 or 1800 ms. Renaming one of
  // these breaks that chain.
  return {{"happy", {"expression_happy"}, 1ms, 1},
          {"neutral_no_iris", {"expression_neutral2"}, 1ms, 1},
          {"whistle_short", whistle, 700ms, 1},
          {"whistle_long", whistle, 700ms, 2},
          {"worried", {"expression_worried"}, 1000ms, 1},
          {"lookRightAngry_anim", sly(1, 4), 150ms, 1},
          {"lookRightAngry1", sly(4, 4), 400ms, 1},
          {"lookRightAngry2", sly(4, 4), 1000ms, 1},
          {"lookRightAngry3", sly(4, 4), 1800ms, 1},
          {"lookFrontFromRightAngry_anim", thenHeld(sly(3, 2), ahead, 64), 150ms, 1},
          {"lookLeftAngry_anim", {ahead, "fart-face_5", "fart-face_6"}, 110ms, 1},
          {"lookLeftAngry1", sly(6, 6), 400ms, 1},
          {"lookLeftAngry2", sly(6, 6), 1000ms, 1},
          {"lookLeftAngry3", sly(6, 6), 1800ms, 1},
          {"lookFrontFromLeftAngry_anim", thenHeld(sly(5, 5), ahead, 64), 150ms, 1},
          {"fartLoop", sly(1, 6), 680ms, 2},
          {"fartBeforeBody", sly(7, 7), 500ms, 1},
          {"fartAfterBody", {"fart-face-satisfaction"}, 1500ms, 1},
          {"naughty1", sly(7, 7), 1000ms, 1},
          {"naughty2", {"fart-face-satisfaction"}, 1000ms, 1}};
}

std::vector<Sequence> bodySequences() {
  // "dizzy" uses frames 2 to 7 and "vanish" goes on with 8 to 13 of the same series, so the second
  // follows from the first.
  return {{"simple_no_face", numberedFrames("body", 1, 10), 500ms, 0},
          {"fart", numberedFrames("fart", 1, 11), 700ms, 1},
          {"vanish", numberedFrames("touched", 8, 13), 500ms, 1},
          {"dizzy", numberedFrames("touched", 2, 7), 700ms, 10},
          {"scareA", numberedFrames("scareA_", 1, 14), 700ms, 1},
          {"scareB", numberedFrames("scareB_", 1, 14), 700ms, 1}};
}

DisplayObject& addIris(Group& eyes, Vec2 position) {
  Circle& iris = eyes.add<Circle>(kIrisRadius);
  iris.setFillColor(Color::grey(0));
  iris.setPosition(position);
  return iris;
}

}  // namespace

// The members are built in the order of their declaration: eyes_ must exist before addIris fills
// it for gaze_, and lids_ is added last so that it lies over the irises.
GhostFigure::GhostFigure(Spawn spawn, const Block& ghost, std::function<bool()> isCalm)
    : Group(spawn),
      body_(b_ghostSprite.createSprite(*this, bodySequences())),
      face_(b_ghostSprite.createSprite(*this, faceSequences())),
      eyes_(add<Group>()),
      gaze_({.animal = ghost,
             .irisL = addIris(eyes_, kEyeL),
             .irisR = addIris(eyes_, kEyeR),
             .travel = Bounds{}.grownBy(kIrisReach),
             .restOffset = lerp(kEyeL, kEyeR, 0.5f),
             .mayLookBack = std::move(isCalm)}),
      lids_(eyes_.add<Group>()) {
  for (const Vec2 eye : {kEyeL, kEyeR}) lids_.add<Circle>(kLidRadius).setPosition(eye);
  // Hides the lids as well, since they belong to this group. The first setFaceSequence turns them
  // off on their own before the eyes can show.
  eyes_.setVisible(false);
}

void GhostFigure::setBodySequence(std::string_view sequence) {
  // Moods ask for the plain body again and again, and restarting it each time would make it jump
  // back to its first frame. A sequence that is not a loop starts over on request.
  const bool isLoop = sequence == "simple_no_face" || sequence == "dizzy";
  if (!isLoop || body_.sequence() != sequence || !body_.isPlaying()) body_.play(sequence);
}

void GhostFigure::setFaceSequence(std::string_view sequence) {
  face_.setVisible(true);
  face_.play(sequence);
  eyes_.setVisible(sequence == "neutral_no_iris");
  // Keeps a blink begun under an earlier face from covering the new one.
  lids_.setVisible(false);
}

void GhostFigure::hideFace() {
  face_.setVisible(false);
  face_.pause();
  eyes_.setVisible(false);
}

void GhostFigure::blink() {
  lids_.setVisible(true);
  // The wait belongs to the lids and not to the ghost, so a change of mood does not cancel it and
  // leave the eyes shut.
  waitTrans({.obj = lids_, .del = kBlinkTime, .func = [this] { lids_.setVisible(false); }});
}

}  // namespace wz
