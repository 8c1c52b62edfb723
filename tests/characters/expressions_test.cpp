/*
 * Exercises the feelings a character shows, the gaze of its eyes and the moods that roll a feeling
 * at random. Tests start something with be, followObj or beInMood, move time on through the hand,
 * and then read the feeling, the animating flag and the face parts. Menu characters on a bare
 * stage suffice for plain expressions; the hero of a small level is used where the trapped state,
 * hops or sounds matter. Random choices are checked by repetition, with odds compared as shares of
 * many throws.
 */
#include <set>

#include "foundation/sounds.h"
#include "support/characters/characterGame.h"

namespace wz {
namespace {

using enum Feeling;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Upper limit for any single expression, including one that hands on to another; a test waiting
// longer treats it as stuck.
constexpr Ms kLongestExpression = 9000ms;
// The empty row above the hero leaves room to hop.
constexpr const char* kRoom = "runner\n.....\n..@..\n#####\n";

// Returns false on a time-out. Callers that ignore the result rely on their next check of the
// feeling to fail.
bool waitForEnd(Hand& hand, const CharacterAnims& anims) {
  return hand.waitUntil([&] { return !anims.animating; }, kLongestExpression);
}

TEST(Expressions, EachEndsAndCallsBackOnce) {
  TestCommon world;
  // Relies on trapped being the last enumerator and on values running from 0 without gaps. A
  // feeling missing from the list, or one added after trapped, stops the test here instead of
  // being skipped by the loops.
  ASSERT_EQ(allFeelings().size(), static_cast<std::size_t>(trapped) + 1);
  for (const char* mouth : {"lipstick", "dummy"}) {
    MenuCharacter& model = addMenuCharacter(world.stage, {.bodies = "red", .props = {mouth}});
    for (const Feeling feeling : allFeelings()) {
      int calls = 0;
      model.be(feeling, {.func = [&] { ++calls; }});
      EXPECT_EQ(model.anims().feeling, feeling);
      EXPECT_TRUE(model.anims().animating) << toString(feeling);
      // Waits the full time, not just until the end, so that a second call of func would be
      // counted too.
      world.hand.wait(kLongestExpression);
      EXPECT_FALSE(model.anims().animating) << toString(feeling);
      // These two feelings end like the others but do not call back.
      EXPECT_EQ(calls, feeling == trapped || feeling == outOfPortal ? 0 : 1) << toString(feeling);
    }
  }
}

TEST(Expressions, AnyCutShortByAnyOtherLeavesOneFaceAndEnds) {
  CharacterGame game({.chain = kRoom});
  Random& random = game.runtime.random();
  for (const Feeling first : allFeelings()) {
    for (const Feeling second : allFeelings()) {
      SCOPED_TRACE(testing::Message() << toString(first) << " then " << toString(second));
      game.hero.be(first, {.obj = random.oneIn(2) ? &game.stage : nullptr, .jump = false});
      // Cuts the first feeling anywhere from 0 to 25 ticks in; 0 means that the second replaces it
      // before any tick has passed.
      game.hand.step(random.range(0, 25));
      game.hero.be(
          second,
          {.keepIris = random.oneIn(2), .keepBody = random.oneIn(2), .jump = false, .keepEyes = random.oneIn(2)});
      bool sound = true;
      ASSERT_TRUE(game.hand.waitUntil(
          [&] {
            // Evaluated at each poll until the end, so one bad moment in between is remembered
            // even if the final face is right.
            sound = sound && showsOneFace(game.bp);
            return !game.hero.animating();
          },
          kLongestExpression));
      ASSERT_TRUE(sound);
    }
  }
  EXPECT_THAT(game.runtime.mixer().missingFiles(), IsEmpty());
  EXPECT_THAT(game.log, Not(Contains(HasSubstr("could not be played"))));
}

TEST(Expressions, ALaterOneDropsTheEarlierOnesEnd) {
  TestCommon world;
  MenuCharacter& model = addMenuCharacter(world.stage);
  for (const Feeling feeling : allFeelings()) {
    // The callback of the replaced feeling must not run at all, neither when it is cut off nor at
    // the time it would have ended.
    model.be(feeling, {.func = [=] { ADD_FAILURE() << toString(feeling); }});
    world.hand.wait(200ms);
    model.be(sad);
    world.hand.wait(kLongestExpression);
    EXPECT_EQ(model.anims().feeling, sad) << toString(feeling);
    EXPECT_FALSE(model.getBP().mouth.tongue().isVisible());
  }
}

TEST(Expressions, LooksFromElsewhereDoNotKeepOneFromEnding) {
  CharacterGame game({.chain = kRoom});
  for (const Feeling feeling : allFeelings()) {
    game.hero.be(feeling, {.jump = false});
    EXPECT_TRUE(game.hand.waitUntil(
        [&] {
          // A new look is requested at every poll while the expression runs; if looks counted as
          // part of it, animating would not drop and the wait would time out.
          game.hero.followObj({.objX = 300, .objY = 100, .withTrans = true});
          return !game.hero.animating();
        },
        kLongestExpression))
        << toString(feeling);
  }
}

TEST(Expressions, SomeHandOnToAnother) {
  TestCommon world;
  MenuCharacter& model = addMenuCharacter(world.stage);
  // The first feeling of each pair plays out and leaves the second as the current one.
  for (const auto& [first, last] : {std::pair{cry, sad}, {tasty, confident}, {scared, simple}}) {
    model.be(first);
    waitForEnd(world.hand, model.anims());
    EXPECT_EQ(model.anims().feeling, last);
  }
  // With an object given, the crying starts late: at 1000 ms the feeling still reads simple, by
  // 1200 ms it is cry.
  model.be(cry, {.obj = world.stage});
  world.hand.wait(1000ms);
  EXPECT_EQ(model.anims().feeling, simple) << "it only glares so far";
  world.hand.wait(200ms);
  EXPECT_EQ(model.anims().feeling, cry);
}

TEST(Expressions, LipsLimitTheMouthAndAClosedOneOpensWithAnotherShape) {
  TestCommon world;
  MenuCharacter& model = addMenuCharacter(world.stage, {.bodies = "red", .props = {"dummy"}});
  const CharMouth& mouth = model.getBP().mouth;
  model.be(surprised, {.type = SurpriseType::mouthWide});
  // These lips do not take the wide shape that was asked for: the sad shape stands in, stretched
  // no further than the mouth's own limit.
  EXPECT_TRUE(mouth.shape(MouthShape::sad).isVisible());
  EXPECT_EQ(mouth.xScale(), mouth.entry().traits.lips.maxScX.value());
  model.be(silly);
  EXPECT_FALSE(mouth.tongue().isVisible());
}

TEST(Expressions, WhileTrappedNoCharacterThatKnowsOfItCanBeCheerful) {
  CharacterGame game({.chain = kRoom});
  game.level().setTrapped(true);
  for (const Feeling feeling : {happy, happySimple, superHappy, confident, crafty, tasty}) {
    bool called = false;
    game.hero.be(feeling, {.func = [&] { called = true; }});
    // No tick has passed, so a refused feeling must still call back at once; otherwise a caller
    // waiting for the end would hang.
    EXPECT_TRUE(called);
    EXPECT_EQ(game.hero.feeling(), trapped);

    // This character learns of the trap through the pointer in its last argument. The model
    // further down gets none and keeps its cheerful feeling in the same level.
    MenuCharacter& told = game.stage.add<MenuCharacter>(getSimpleChar(), blankSprite, 1, &game.trapped);
    told.be(feeling);
    EXPECT_NE(told.anims().feeling, feeling);

    MenuCharacter& model = addMenuCharacter(game.stage);
    EXPECT_TRUE(showsOneFace(model.getBP()));
    model.be(feeling);
    EXPECT_EQ(model.anims().feeling, feeling);
  }
}

TEST(Expressions, WhoHops) {
  // Starts a new game per call so that no hop carries over into the next. y grows downwards, so
  // the smallest y within 20 ticks is the top and ground minus top is the height.
  const auto heightOfHop = [](const char* chain, Feeling feeling, const FeelingOptions& options) {
    CharacterGame game({.chain = chain});
    const float ground = game.hero.y();
    game.hero.be(feeling, options);
    float top = ground;
    for (int tick = 0; tick < 20; ++tick) {
      game.hand.step();
      top = std::min(top, game.hero.y());
    }
    return ground - top;
  };
  // Scared hops unless told not to, angry only when told to, and superHappy does not leave the
  // ground here even when told to.
  EXPECT_NEAR(heightOfHop(kRoom, scared, {}), 96, 15);
  EXPECT_LT(heightOfHop(kRoom, scared, {.jump = false}), 2);
  EXPECT_LT(heightOfHop(kRoom, angry, {}), 2);
  EXPECT_GT(heightOfHop(kRoom, angry, {.jump = true}), 50);
  EXPECT_LT(heightOfHop(kRoom, superHappy, {.jump = true}), 2);

  // The crate stands directly above the hero and forbids the hop unless the caller ignores it. In
  // the next room a roof in the same place does not forbid it, but pressing the hero does.
  CharacterGame underCrate({.chain = "runner\n..C..\n#.@.#\n#####\n"});
  EXPECT_FALSE(underCrate.hero.anims().canJump({}));
  EXPECT_TRUE(underCrate.hero.anims().canJump({.ignoreObjectAbove = true}));
  CharacterGame underRoof({.chain = "runner\n#####\n..@..\n#####\n"});
  EXPECT_TRUE(underRoof.hero.anims().canJump({}));
  underRoof.hand.press(underRoof.hero.localToContent());
  EXPECT_FALSE(underRoof.hero.anims().canJump({}));
}

TEST(Expressions, VoicesKeepToTheirSetsAndSeldomRepeatAFeeling) {
  CharacterGame game({.chain = kRoom});
  const auto heard = [&](Feeling feeling, const FeelingOptions& options, std::optional<Feeling> before) {
    std::multiset<std::string> files;
    for (int i = 0; i < 100; ++i) {
      stopAllSounds(game.hero);
      // Set anew each round because a voice depends on the feeling before: without this, rounds
      // after the first would count as repeats. Stopping the sounds likewise keeps the last
      // round's file out of playing().
      game.hero.anims().feeling = before;
      game.hero.be(feeling, options);
      for (const std::string& file : game.playing()) files.insert(file);
    }
    return files;
  };
  EXPECT_THAT(heard(afraid, {}, simple), Each(AnyOf("unhappy_2.mp3", "unhappy_4.mp3", "unhappy_6.mp3")));
  EXPECT_THAT(heard(surprised, {.type = SurpriseType::mouthWide}, simple),
              Each(AnyOf("surprised_4.mp3", "surprised_5.mp3")));
  EXPECT_THAT(heard(sad, {.mute = true}, simple), IsEmpty());
  // A change of feeling must sound each time, 100 files in 100 rounds; a repeated one in fewer
  // than 10.
  EXPECT_EQ(heard(happy, {}, simple).size(), 100u);
  EXPECT_LT(heard(happy, {}, happy).size(), 10u);
}

TEST(Gaze, FollowsATargetWithinTheEyeAndComesBack) {
  CharacterGame game({.chain = kRoom});
  DisplayObject& iris = game.bp.eyeL.iris;
  auto& target = game.stage.add<Group>();
  target.setPosition(game.bp.eyeL.localToContent() + Vec2{-100, 20});
  game.hero.be(simple);
  game.hero.followObj({.obj = target});
  EXPECT_EQ(iris.x(), game.bp.eyeL.irisReach().xMin) << "level with the eyes: fully sideways";

  game.hero.setRotation(30);
  game.hero.followObj({.objX = Gaze::right, .objY = Gaze::top});
  EXPECT_LT(iris.x(), 0) << "tilted, it ignores an unforced offset";
  game.hero.setRotation(0);

  // Built while the target is still there and used after its removal, so the request has to notice
  // the loss and let the iris return to the centre.
  const GazeRequest late{.obj = target};
  target.remove();
  game.hero.followObj(late);
  EXPECT_NEAR(iris.position().length(), 0, 0.01) << "the target is gone";

  game.hero.followObj(
      {.objX = Gaze::right, .objY = Gaze::bot, .withTrans = true, .reset = GazeReset::hard, .resetDelay = 100ms});
  // At 133 ms the iris has reached its corner and the body is turned; 250 ms later, with the 100
  // ms delay over, the iris must be back at the centre.
  game.hand.wait(133ms);
  EXPECT_EQ(iris.position(), (Vec2{11, 11}));
  EXPECT_GT(game.bp.body.rotation(), 5);
  game.hand.wait(250ms);
  EXPECT_NEAR(iris.position().length(), 0, 0.01);
}

TEST(Gaze, OnlyIdlingMovesAMenuCharactersEyes) {
  TestCommon world;
  MenuCharacter& model = addMenuCharacter(world.stage);
  const DisplayObject& iris = model.getBP().eyeR.iris;
  // y grows downwards, so looking up is negative.
  const auto looksUp = [&] { return iris.y() < -2; };
  model.be(simple, {.objX = Gaze::left, .objY = Gaze::top});
  model.startIdling(1000ms);
  model.stopIdling();
  // Neither the offsets passed to be nor an idling that was stopped again may raise the eyes in
  // ten seconds.
  EXPECT_FALSE(world.hand.waitUntil(looksUp, 10'000ms));
  model.startIdling(1000ms);
  EXPECT_TRUE(world.hand.waitUntil(looksUp, 10'000ms));
}

TEST(Moods, KeepTheirOdds) {
  // odds is the expected share of throws that end in feeling; 0 means that it must not occur at
  // all.
  struct Case {
    Mood mood;
    FeelingOptions options;
    Feeling feeling;
    double odds;
    bool isTrapped = false;
  };
  // The character's own neutral face is `afraidEyes`, which no other roll gives.
  const Case cases[] = {
      {Mood::neutral, {}, afraidEyes, 1. / 11},
      {Mood::neutral, {}, afraidEyes, 0, true},
      {Mood::neutral, {.priorityOnNeutral = true}, afraidEyes, 7. / 17, true},
      {Mood::neutral, {.priorityOnNeutral = true, .excludeDefault = true}, afraidEyes, 0},
      {Mood::positive, {}, effort, 0},
      {Mood::positive, {}, sleepy, 0.1, true},
      {Mood::positive, {.touchObjectName = BlockName::gear}, effort, 0.3},
      {Mood::positive, {.touchObjectName = BlockName::chest}, effort, 1. / 8},
      {Mood::positive, {.excludeSilly = true}, happy, 2. / 7},
      {Mood::positive, {.veryPositive = true}, superHappy, 0.75},
      {Mood::negativeSurprise, {}, scared, 0},
      {Mood::negativeSurprise, {}, surprised, 1. / 3},
      {Mood::negativeSurprise, {.veryScared = true}, scared, 0.2},
      {Mood::randomScare, {.moreLaughs = true}, superHappy, 3. / 8},
      {Mood::randomScare, {.excludeSilly = true}, surprised, 4. / 6},
      {Mood::randomScare, {.much = true}, silly, 0.25},
      {Mood::randomScare, {}, angry, 0.25, true},
  };
  constexpr int kThrows = 1500;
  CharacterGame game({.chain = kRoom});
  CharacterAnims& anims = game.hero.anims();
  anims.setNeutralFeeling(afraidEyes);
  for (const Case& c : cases) {
    game.level().setTrapped(c.isTrapped);
    int hits = 0;
    for (int i = 0; i < kThrows; ++i) {
      // No time passes between throws, so the last expression would still be running; clearing the
      // flag lets each throw start as if the character were at rest.
      anims.animating = false;
      anims.beInMood(c.mood, c.options);
      hits += anims.feeling == c.feeling;
    }
    // For odds of 1/11, 84 to 188 hits in 1500 pass. The scatter is largest near odds of one half,
    // about 0.013, so 0.035 leaves some 2.7 times that. Odds of 0 get no tolerance: a single hit
    // fails. The pointer difference gives the index of the case.
    EXPECT_NEAR(1. * hits / kThrows, c.odds, c.odds == 0 ? 0 : 0.035) << "case " << &c - cases;
  }
}

TEST(Moods, AMouthWithoutALineIsNotAskedForOne) {
  TestCommon world;
  CharacterAnims& anims = addMenuCharacter(world.stage, {.bodies = "red", .props = {"dummy"}}).anims();
  for (int i = 0; i < 200; ++i) {
    anims.setNeutralFeeling();
    anims.beInMood(Mood::neutral, {.excludeLineIfMissing = true});
    ASSERT_THAT(*anims.feeling, Not(AnyOf(daaLine, simpleLine)));
  }
}

TEST(Moods, AStrongFrightCallsBackAfterItsAfterFeeling) {
  TestCommon world;
  CharacterAnims& anims = addMenuCharacter(world.stage).anims();
  for (int i = 0; i < 20; ++i) {
    std::vector<Feeling> endedIn;
    // The feeling is read inside the callback, so the list holds what the character felt when
    // called, not the fright itself. The single matcher below also demands exactly one call per
    // round.
    anims.beInMood(Mood::randomScare, {.much = true, .func = [&] { endedIn.push_back(*anims.feeling); }});
    waitForEnd(world.hand, anims);
    EXPECT_THAT(endedIn, testing::ElementsAre(AnyOf(embarrassed, careful, daaLine, dufus2, sad, unhappy, daa)));
  }
}

}  // namespace
}  // namespace wz
