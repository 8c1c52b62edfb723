// Every expression, a row each.
#include <algorithm>

#include "characters/anims/expression.h"
#include "characters/anims/motions.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

using namespace motions;
using Shape = MouthShape;

constexpr Vec2 both(float scale) { return {scale, scale}; }

constexpr EyeShape kPlainEye{};
constexpr EyeShape kNarrowEye{.lid = EyeLid{.scaleY = 0.65f}};
constexpr MouthPose kSmallSmile{.shape = Shape::happy, .scale = both(0.7f)};

// The stares share the upper bound of 9 and differ in the rest: daa and daaLargerEyes have the
// same neutralY, but 1 and 17 against 8 and 10 for minY and the lid.
constexpr EyeShape staringEye(float minY, float neutralY, float lidY) {
  return {.minY = minY, .maxY = 9, .neutralY = neutralY, .lid = EyeLid{lidY}};
}
// Shared by dufus, embarrassed and sad. The lid's rotation sets them apart most: -10 for dufus,
// -23 for the other two.
constexpr EyeShape droopingEye(float minY, float lidRot) {
  return {.eyeX = 40, .minY = minY, .neutralY = 2, .lid = EyeLid{16, lidRot}};
}
// Used for the right eye alone, by dufus2 and effort, next to a plain left one. With bounds of 3
// and 4 it has a single unit of height to move in.
constexpr EyeShape squeezedEye(float lidY) {
  return {.eyeX = 38, .minY = 3, .maxY = 4, .neutralY = 4, .lid = EyeLid{lidY}};
}

// ---- Before anything happens

bool unlessSurprisedAlready(Expression& e) { return !e.anims.animating || e.anims.feeling != Feeling::surprised; }

// Runs as the prepare of superHappy, so loopHead is settled before anything is shown. It never
// refuses the expression.
bool decideOnRocking(Expression& e) {
  if (e.options.keepBody) e.options.loopHead = false;
  if (!e.options.loopHead) e.options.loopHead = e.random.oneIn(2);
  return true;
}

bool stopEverything(Expression& e) {
  e.anims.cancelAnimTrans();
  // The new options are built from the old mute before they replace the old ones. Everything else
  // the caller asked for, such as a look target, a jump or a func, falls back to its default.
  e.options = {.keepBody = true, .mute = e.options.mute};
  return true;
}

// ---- What the options change

void tweenMouth(Expression& e, Face&) { e.options.mouthInstant = false; }

// For silly, whose motion moves the irises itself, step by step, in danceIrises.
void keepIrises(Expression& e, Face&) { e.options.keepIris = true; }

// Empty eyes in a Face leave the present ones alone, so careful then changes just the mouth.
// Random touches ask for this one time in four.
void mayKeepEyes(Expression& e, Face& face) {
  if (e.options.keepEyes) face.eyes.reset();
}

// happySimple draws the small smile three times in four anyway; with smallMouth it is certain, as
// this replaces whatever was drawn.
void mayAskSmallMouth(Expression& e, Face& face) {
  if (e.options.smallMouth) face.mouth = kSmallSmile;
}

// Silences simpleExamine when it comes up as a mere neutral face. BlockName::unnamed is a present
// name too, so touching an object that is no Block still lets it speak.
void speakOnlyOfTouches(Expression& e, Face& face) {
  if (!e.options.touchObjectName) face.voice.clear();
}

// As a neutral face it comes up all the time, and means less.
void grumbleLessByHabit(Expression& e, Face& face) {
  // Applies just to a character whose own neutral face is this one, and not while it is trapped;
  // then the row's own voices stay.
  if (e.anims.myNeutralFeel() == Feeling::simpleAngryEyes && !e.anims.badPersFeeling()) {
    // Replaces the whole list of the row, so the sad and unhappy sets, of which any number could
    // come up, are out, and unhappy3 is the one sound left from them.
    face.voice = {{"he1"}, {"he4"}, {"unhappy3"}, {"", 6}};
  }
}

// A feeling that is on already seldom sounds again.
void seldomHappyTwice(Expression& e, Face& face) {
  // anims.feeling has to hold the feeling from before this expression when vary runs. If it were
  // set earlier, each happy would look like a repeat and be silent 49 times in 50.
  if (e.anims.feeling == Feeling::happy && !e.random.oneIn(50)) face.voice.clear();
}

void seldomConfidentTwice(Expression& e, Face& face) {
  // Touching the character itself counts the same as its touching an object.
  const bool touched = e.options.fromTouchSelf || e.options.touchObjectName;
  // A repeat speaks one time in five after a touch and one in six without; a confident that
  // follows another feeling keeps its voice.
  if (e.anims.feeling == Feeling::confident && !e.random.oneIn(touched ? 5 : 6)) face.voice.clear();
}

// Goes with lick, which shows no tongue for such a mouth and just waits before it hands on to
// confident. The sounds of tasting would not fit that.
void silentWithoutTongue(Expression& e, Face& face) {
  if (e.bp.mouth.entry().traits.tongue.tasty.hide) face.voice.clear();
}

void chooseSurprise(Expression& e, Face& face) {
  using enum SurpriseType;
  // A reference into the options, so the type that is settled here stays there for whatever reads
  // the options afterwards.
  std::optional<SurpriseType>& type = e.options.type;
  // A type that was set by the caller, as the frights in moods.cpp do, is kept. An empty one
  // becomes normal, or with allSurpriseTypes one of the three at equal odds.
  if (!type) type = e.options.allSurpriseTypes ? e.random.pick(std::array{mouthWide, mouthSmile, normal}) : normal;
  if (type == mouthWide) {
    // Changes the scale alone, from 1.35 to 2; the open shape and height of the row remain.
    face.mouth.scale = both(2);
    // The set has five sounds, so leaving out 1 to 3 makes it surprised4 or surprised5.
    face.voice = {{"surprised", 1, {1, 2, 3}}};
  } else {
    // A normal or smiling surprise pushes with 10 newtons, while the wide mouth keeps the 13 that
    // Face starts with.
    face.hopForce = 10;
  }
  if (type == mouthSmile) {
    // Replaces the whole pose, unlike the wide mouth above, so the row's open shape, height and
    // scale are gone too.
    face.mouth = {.shape = Shape::happy};
    face.voice = {{"surprised", 1, {1}}};
  }
  // Has to come last, as it overrules the voices chosen above. Out of play the odds are four in
  // five for surprised2 to surprised5 and one in five for he3.
  if (!e.anims.isInPlay()) face.voice = {{"surprised", 4, {1}}, {"he3"}};
}

// clang-format off
std::vector<ExpressionRecipe> makeRecipes() { return {
  // ---- Neutral
  {.feeling = Feeling::simple, .name = "simple",
   .mouths = {{.x = 20}}, .look = Look::andBack},
  {.feeling = Feeling::simpleLine, .name = "simpleLine",
   .mouths = {{.shape = Shape::line, .x = 10, .y = 44}}, .look = Look::andBack},
  {.feeling = Feeling::simpleSmallEyes, .name = "simpleSmallEyes",
   .eyes = {kNarrowEye},
   .mouths = {{.x = 16, .y = 55, .scale = both(0.73f)}}, .look = Look::andBack},
  {.feeling = Feeling::simpleExamine, .name = "simpleExamine",
   .eyes = {{kTallEye, kNarrowEye}},
   .mouths = {{.x = 17, .y = 55}, {.x = -17, .y = 55}},
   .voice = {{"he"}, {"thinking"}}, .look = Look::andBack, .vary = speakOnlyOfTouches},
  {.feeling = Feeling::careful, .name = "careful",
   .eyes = {EyeShape{.whiteScale = both(1.1f)}},
   .mouths = {{.y = 42, .scale = both(0.8f)}, {.y = 59, .scale = both(0.6f)}},
   .voice = {{"he", 3}, {"thinking", 3}, {"funny7"}}, .look = Look::andBack, .vary = mayKeepEyes, .motion = bounce},
  {.feeling = Feeling::dufus, .name = "dufus",
   .eyes = {droopingEye(2, -10)},
   .mouths = {{.shape = Shape::happyLine, .x = 14, .y = 47, .rot = -20}}},
  {.feeling = Feeling::dufus2, .name = "dufus2",
   .eyes = {{kPlainEye, squeezedEye(7)}},
   .mouths = {{.y = 52, .scale = both(1.2f)}}},
  {.feeling = Feeling::sleepy, .name = "sleepy",
   .eyes = {EyeShape{.eyeX = 42, .minY = 0, .lid = EyeLid{17, -20}}},
   .mouths = {{.scale = {0.78f, 0.9f}}}},
  {.feeling = Feeling::afraidEyes, .name = "afraidEyes",
   .eyes = {EyeShape{.maxY = 6, .neutralY = -2, .lid = EyeLid{-11}}},
   .mouths = {{.x = 35}}, .look = Look::andBack},
  {.feeling = Feeling::effort, .name = "effort",
   .eyes = {{kPlainEye, squeezedEye(10)}},
   .mouths = {{.x = -15}, {.x = 15}},
   .voice = {{"effort"}}, .motion = strain},
  {.feeling = Feeling::outOfPortal, .name = "outOfPortal", .prepare = lookAbout},

  // ---- Blank stares
  {.feeling = Feeling::daa, .name = "beDaa",
   .eyes = {staringEye(1, 2, 17)}, .mouths = {{.x = 28}}, .motion = stare},
  {.feeling = Feeling::daaLargerEyes, .name = "beDaaLargerEyes",
   .eyes = {staringEye(8, 2, 10)}, .mouths = {{.x = 28}}, .motion = stare},
  {.feeling = Feeling::daaMouthFar, .name = "beDaaMouthFar",
   .eyes = {staringEye(1, 2, 12)}, .mouths = {{.x = 30, .y = 54}}, .motion = stare},
  {.feeling = Feeling::daaLine, .name = "daaLine",
   .eyes = {staringEye(2, 4, 17)}, .mouths = {{.shape = Shape::line, .x = 20}}, .motion = stare},
  {.feeling = Feeling::specialTeeth, .name = "specialTeeth",
   .eyes = {staringEye(5, 2, 17)}, .motion = stare},

  // ---- Glad
  {.feeling = Feeling::happy, .name = "happy",
   .mouths = {{.shape = Shape::happy}},
   .voice = {{"happy", 4}, {"funny10"}}, .cheerful = true, .vary = seldomHappyTwice},
  {.feeling = Feeling::happySimple, .name = "happySimple",
   .mouths = {kSmallSmile, kSmallSmile, kSmallSmile, {.shape = Shape::happy}},
   .voice = {{"he2"}, {"he5"}, {"funny10"}, {"", 6}}, .cheerful = true, .vary = mayAskSmallMouth},
  {.feeling = Feeling::superHappy, .name = "superHappy",
   .eyes = {kTallEye},
   .mouths = {{.shape = Shape::superHappy, .scale = both(0.6f)}},
   .voice = {{"laughing"}, {"evil"}}, .cheerful = true, .prepare = decideOnRocking, .motion = rejoice},
  {.feeling = Feeling::confident, .name = "confident",
   .eyes = {{kTallEye, kKnowingEye}},
   .mouths = {{.shape = Shape::triangle, .x = 12, .y = 42}},
   .voice = {{"confident", 3}, {"thinking"}}, .cheerful = true, .vary = seldomConfidentTwice},
  {.feeling = Feeling::relieved, .name = "relieved",
   .eyes = {EyeShape{.whiteScale = both(1.2f), .moveX = 14}},
   .mouths = {{.openShape = Shape::happy, .y = 42, .scale = both(2)}},
   .voice = {{"relieved"}}, .motion = sigh},

  // ---- With the tongue
  {.feeling = Feeling::crafty, .name = "crafty",
   .eyes = {{{.eyeY = -26, .moveX = 8, .minY = 1, .maxY = 9, .neutralY = 2, .lid = EyeLid{5, 5, 0.7f}},
             {.eyeY = -29, .moveX = 8, .minY = 4, .maxY = 9, .lid = EyeLid{0, 5}}}},
   .mouths = {{.shape = Shape::happyLine, .x = -15, .y = 43, .rot = 14}},
   .voice = {{"funny2"}, {"funny5"}, {"funny7"}, {"funny9"}, {"funny11"}, {"thinking", 10}},
   .look = Look::objStay, .cheerful = true, .motion = ponder},
  {.feeling = Feeling::tasty, .name = "tasty",
   .mouths = {{.shape = Shape::happy, .scale = {1, 0.4f}}},
   .voice = {{"leek"}, {"sweets", 3}}, .cheerful = true, .vary = silentWithoutTongue, .motion = lick},
  {.feeling = Feeling::silly, .name = "silly",
   .mouths = {{.scale = {1.3f, 0.84f}}},
   .voice = {{"funny", 1, {10}}}, .look = Look::never, .vary = keepIrises, .motion = clown},

  // ---- Startled
  {.feeling = Feeling::surprised, .name = "surprised",
   .eyes = {kWideEye},
   .mouths = {{.openShape = Shape::sad, .y = 42, .scale = both(1.35f)}},
   .voice = {{"surprised", 1, {2, 3}}}, .hop = Hop::unlessRefused,
   .prepare = unlessSurprisedAlready, .vary = chooseSurprise, .motion = gasp},
  {.feeling = Feeling::scared, .name = "scared",
   .eyes = {kWideEye},
   .mouths = {{.shape = Shape::scared, .y = 43}},
   .voice = {{"scared"}}, .hop = Hop::unlessRefused, .vary = tweenMouth, .motion = tremble},
  {.feeling = Feeling::afraid, .name = "afraid",
   .eyes = {EyeShape{.eyeX = 42, .maxY = 7, .neutralY = -2, .lid = EyeLid{-16, -13}}, kWideEye},
   .mouths = {{.shape = Shape::sad, .y = 40}},
   .voice = {{"unhappy", 1, {1, 3, 5}}}, .look = Look::objAndBack, .hop = Hop::unlessRefused,
   .vary = tweenMouth, .motion = shiver},
  {.feeling = Feeling::dizzy, .name = "dizzy",
   .eyes = {EyeShape{.white = EyeWhite::dizzy}},
   .mouths = {{.shape = Shape::dizzy, .y = 35}}, .look = Look::never, .motion = reel},
  {.feeling = Feeling::underwater, .name = "underwater",
   .eyes = {kShutEye},
   .mouths = {{.y = 40}}, .look = Look::never, .prepare = holdBreath, .motion = puff},

  // ---- Upset
  {.feeling = Feeling::embarrassed, .name = "embarrassed",
   .eyes = {droopingEye(2, -23)},
   .mouths = {{.shape = Shape::happyLine, .x = -15, .y = 43, .rot = 20}},
   .voice = {{"sad2"}}},
  {.feeling = Feeling::unhappy, .name = "unhappy",
   .eyes = {EyeShape{.eyeX = 38, .minY = 4, .maxY = 7, .neutralY = 4, .lid = EyeLid{14}}},
   .mouths = {{.shape = Shape::sadLine, .y = 47}},
   .voice = {{"unhappy"}}},
  {.feeling = Feeling::sad, .name = "sad",
   .eyes = {droopingEye(3, -23)},
   .mouths = {{.shape = Shape::sad, .y = 53}},
   .voice = {{"sad"}}},
  {.feeling = Feeling::cry, .name = "cry",
   .eyes = {EyeShape{.white = EyeWhite::cry}},
   .mouths = {{.shape = Shape::crying, .y = 39}},
   .voice = {{"cry"}}, .look = Look::never, .prepare = brinkOfTears, .motion = sob},
  {.feeling = Feeling::simpleAngryEyes, .name = "simpleAngryEyes",
   .eyes = {EyeShape{.eyeX = 38, .minY = 4, .maxY = 4, .neutralY = 4, .lid = EyeLid{17, 15}}},
   .mouths = {{.x = 14}, {.x = -14}},
   .voice = {{"he1"}, {"he4"}, {"angry1"}, {"sad", 3}, {"unhappy", 3}}, .look = Look::andBack,
   .vary = grumbleLessByHabit},
  {.feeling = Feeling::angry, .name = "angry",
   .eyes = {EyeShape{.eyeX = 35, .minY = 6, .maxY = 5, .neutralY = 4, .lid = EyeLid{12, 20}}},
   .mouths = {{.shape = Shape::sad}},
   .voice = {{"angry"}}, .hop = Hop::ifAsked, .motion = fume},
  {.feeling = Feeling::trapped, .name = "trapped",
   .eyes = {EyeShape{.eyeX = 38, .minY = 9, .lid = EyeLid{4, -20}}},
   .voice = {{"unhappy", 5, {5}}, {"surprised1"}, {"angry1"}, {"", 7}}, .look = Look::never,
   .prepare = stopEverything, .motion = despair},
}; }
// clang-format on

const std::vector<ExpressionRecipe>& recipes() {
  // Built on the first call and never changed after that, so the references that recipeFor gives
  // out stay valid.
  static const std::vector<ExpressionRecipe> table = makeRecipes();
  return table;
}

}  // namespace

const ExpressionRecipe& recipeFor(Feeling feeling) {
  // The row that is found is used straight away, so a new Feeling needs its row in makeRecipes
  // before anything asks for it. Of two rows for one feeling the first would count.
  return *std::find_if(recipes().begin(), recipes().end(), [&](const auto& row) { return row.feeling == feeling; });
}

// Lists the feelings in the order of the rows, not of the enum, and picks up a new row without
// further work.
std::vector<Feeling> allFeelings() {
  std::vector<Feeling> feelings;
  for (const ExpressionRecipe& recipe : recipes()) feelings.push_back(recipe.feeling);
  return feelings;
}

// The name comes from the row and may differ from the enumerator: Feeling::daa answers "beDaa". It
// views a string literal, so it can be kept.
std::string_view toString(Feeling feeling) { return recipeFor(feeling).name; }

}  // namespace wz
