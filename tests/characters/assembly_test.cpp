/*
 * Dresses characters, changes their parts and poses, and checks what ends up on the display tree:
 * which entries are worn, in what order they are stacked and which pictures are visible. Most
 * tests change a MenuCharacter through updateMenuChar and read the result from the CharParts that
 * getBP returns, held by reference across the changes. The last two tests use a test profile
 * instead, whose part order and won counts decide which tiles are filled and which gifts are made.
 */
#include <set>

#include "characters/gifts.h"
#include "support/characters/characterGame.h"
#include "support/progress/testProgress.h"

namespace wz {
namespace {

using enum PartType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The test is itself the TestCommon, so stage, hand and errors are reached by plain name and are
// new for each test. Debug logging is on before any test body creates a character.
struct Assembly : testing::Test, TestCommon {
  Assembly() { runtime.log().setDebugEnabled(true); }
};

// A lower child index is drawn earlier and so lies behind. Both objects must share a parent: the
// front one is looked up in the back one's parent, and value() throws if it has no index there.
bool isBehind(const DisplayObject& back, const DisplayObject& front) {
  return back.parent()->indexOf(back).value() < back.parent()->indexOf(front).value();
}

TEST_F(Assembly, EveryPartCanBeWornAndDrawnAlone) {
  MenuCharacter& model = addMenuCharacter(stage);
  for (const PartType type : kWearableTypes) {
    for (const std::string& id : partIds(type)) {
      model.updateMenuChar(type, id, PartUpdate::add);
      EXPECT_TRUE(showsOneFace(model.getBP())) << id;
      stage.add<CharParts>(getSimpleChar(), PartPurpose::playCharacter).wear(type, id);
      EXPECT_THAT(createBodyPart(stage, type, id, PartPurpose::gift).sprites, testing::Not(IsEmpty())) << id;
    }
  }
  // This one model has worn the whole catalogue in turn, so any part left behind by a replacement
  // would pile up in this count.
  EXPECT_LE(model.getBP().body.numChildren(), 8) << "replaced parts must go";
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Assembly, AStrayIdIsLoggedAndDrawnAsTheFirstOfItsType) {
  EXPECT_EQ(addMenuCharacter(stage, {.bodies = "nobody"}).getBP().bodyOval->entry.id, "pink");
  // A single matcher in ElementsAre demands exactly one logged error, not merely one that mentions
  // the id.
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("nobody")));
}

TEST_F(Assembly, LegsComeFromTheHatElseTheHairElseTheBody) {
  MenuCharacter& model = addMenuCharacter(stage, {.bodies = "pink", .hair = "sheep", .hats = "santa"});
  const CharParts& bp = model.getBP();
  EXPECT_EQ(bp.legLNormal->entry.id, "santa");
  model.updateMenuChar(hats, "santa", PartUpdate::remove);
  EXPECT_EQ(bp.legRNormal->entry.id, "black");
  model.updateMenuChar(hair, "sheep", PartUpdate::remove);
  EXPECT_EQ(bp.legLNormal->entry.id, "pink");

  // Taken before the two changes, so the check below asks whether this very leg sprite survived,
  // not whether some leg exists. Adding a prop must not rebuild the legs, and removing the body
  // must leave it on.
  const Ref<PartSprite> leg = bp.legLNormal;
  model.updateMenuChar(props, "monocle", PartUpdate::add);
  model.updateMenuChar(bodies, "pink", PartUpdate::remove);
  EXPECT_TRUE(leg && bp.bodyOval);
}

TEST_F(Assembly, AMouthPropWinsOverTheHatsMouthAndANewMouthIsGreeted) {
  MenuCharacter& model = addMenuCharacter(stage);
  const auto change = [&](PartType type, std::string_view id, PartUpdate update) {
    // An earlier greeting must have ended first, or the animating flag returned below could still
    // belong to the previous change.
    hand.waitUntil([&] { return !model.anims().animating; }, 5000ms);
    model.updateMenuChar(type, id, update);
    return std::pair{std::string(model.getBP().mouth.entry().id), model.anims().animating};
  };
  using testing::Pair;
  EXPECT_THAT(change(hats, "pirate1", PartUpdate::add), Pair("gold_tooth", true));
  // Both pirate hats bring the same mouth, so there is nothing new to greet.
  EXPECT_THAT(change(hats, "pirate2", PartUpdate::add), Pair("gold_tooth", false));
  EXPECT_THAT(change(props, "fangs", PartUpdate::add), Pair("fangs", true));
  // The fangs hide the snowman's own mouth; it appears as coal once they are taken off in the next
  // step.
  EXPECT_THAT(change(hats, "snowman", PartUpdate::add), Pair("fangs", false));
  EXPECT_THAT(change(props, "fangs", PartUpdate::remove), Pair("coal", true));
  EXPECT_THAT(change(hats, "snowman", PartUpdate::remove), Pair("plain", true));
}

TEST_F(Assembly, TheHatDecidesWhatCoversTheMouth) {
  MenuCharacter& model =
      addMenuCharacter(stage, {.bodies = "red", .hair = "blueQueen", .props = {"nose_pig", "monocle"}});
  const CharParts& bp = model.getBP();
  EXPECT_TRUE(isBehind(*bp.hairBack, *bp.bodyOval) && isBehind(*bp.bodyOval, bp.eyesGr) &&
              isBehind(bp.mouth, *bp.hairOval));
  // This hat puts the mouth in front of itself, with the nose prop in front of both, while the
  // glasses go behind the hat. The astro hat below covers the nose and puts the mouth behind the
  // hair again.
  model.updateMenuChar(hats, "cook", PartUpdate::add);
  EXPECT_TRUE(isBehind(*bp.propsGlasses, *bp.hatOval) && isBehind(*bp.hatOval, bp.mouth) &&
              isBehind(bp.mouth, *bp.propsNose));
  model.updateMenuChar(hats, "astro", PartUpdate::add);
  EXPECT_TRUE(isBehind(bp.mouth, *bp.hairOval) && isBehind(*bp.propsNose, *bp.hatOval));
}

TEST_F(Assembly, EachPoseShowsOnlyItsOwnPictures) {
  auto& bp =
      stage.add<CharParts>(CharData{.bodies = "red", .hair = "blueQueen", .hats = "cook"}, PartPurpose::playCharacter);
  // Dereferences seven parts, so the outfit must include a hat and a hair with a back picture. The
  // multiset sorts by enum value, which is why the expected lists start with back.
  const auto posesShown = [&] {
    std::multiset<PartPose> poses;
    for (const auto& part :
         {bp.bodyRound, bp.bodyOval, bp.hairBack, bp.hairRound, bp.hairOval, bp.hatRound, bp.hatOval}) {
      if (part->isVisible() && part->alpha() > 0) poses.insert(*part->subType);
    }
    return poses;
  };
  using enum PartPose;
  EXPECT_THAT(posesShown(), ElementsAre(back, oval, oval, oval));
  bp.switchToRound();
  hand.step();
  // Turns back one tick into the change and then round again at once, so cut-off transitions must
  // not leave a picture of the wrong pose showing. Round has three pictures because the back hair
  // is hidden.
  bp.switchToOval();
  bp.switchToRound();
  hand.wait(300ms);
  EXPECT_THAT(posesShown(), ElementsAre(round, round, round));
  EXPECT_FALSE(bp.legL.isVisible());
  bp.switchToOval();
  hand.wait(300ms);
  EXPECT_THAT(posesShown(), ElementsAre(back, oval, oval, oval));
  EXPECT_TRUE(bp.legR.isVisible());
}

TEST_F(Assembly, TilesFollowThePlayersOrderAndHideWhatIsLocked) {
  TestProgress progress;
  const Profile& profile = progress.restart().active();
  const std::vector<PartGroup*> tiles = createAllMenuBodyPartsOfType(stage, profile, hats, blankSprite);
  ASSERT_EQ(tiles.size(), partCatalogue(hats).size());
  for (const PartGroup* tile : tiles) {
    // num counts from 1, the order from 0; a tile whose num exceeds the won count is locked and
    // has no sprites.
    EXPECT_EQ(tile->id, profile.getProfilePartOrder(hats).at(tile->num - 1));
    EXPECT_EQ(tile->sprites.empty(), tile->num > profile.getWonNum(hats));
  }

  int taps = 0;
  tiles.back()->setPosition(1000, 700);
  tiles.back()->onTap([&](const auto&) { return ++taps > 0; });
  // The taps land 140 and 160 to the right of the tile's position, and exactly one may count, so
  // the edge of the tap area lies between them.
  hand.tap({1140, 700});
  hand.tap({1160, 700});
  EXPECT_EQ(taps, 1);
}

TEST_F(Assembly, GiftsUnlockTheNextPartsWhileAnyAreLocked) {
  TestProgress progress;
  UserProfiles& profiles = progress.restart();
  Profile& profile = profiles.active();
  for (const PartType type : kWearableTypes) profile.setWonNum(type, 99);
  // The count is read back before subtracting, so three bodies are locked only if the 99 was cut
  // to the number of parts.
  profile.setWonNum(bodies, profile.getWonNum(bodies) - 3);
  // Copied before the gifts are made, since saving them changes what is locked.
  const std::vector<std::string> locked(profile.lockedParts(bodies).begin(), profile.lockedParts(bodies).end());

  EXPECT_THAT(createGifts(stage, profiles, {}), IsEmpty());
  std::vector<std::string> given;
  // Five sweets against three locked bodies must give those three in order and no more; afterwards
  // even a further sweet gives nothing.
  for (const PartGroup* gift : createGifts(stage, profiles, {.save = true, .eatenSweets = 5}))
    given.push_back(gift->id);
  EXPECT_EQ(given, locked);
  EXPECT_THAT(createGifts(stage, profiles, {.eatenSweets = 1}), IsEmpty());
  EXPECT_EQ(progress.restart().active().getLockedPartsNum(), 0);
}

}  // namespace
}  // namespace wz
