/*
 * Draws small scenes into memory and compares single pixels, counts of lit pixels and frame
 * statistics with values worked out beforehand. The fixture joins a runtime with art to one
 * offscreen renderer; a test changes objects on the stage, takes a picture with shot() and probes
 * it. Positions are in content units, and in these pictures a pixel covers two units each way
 * unless a test sets another window size. Taking a picture does not tick the runtime, so where
 * time matters a test waits through hand or ticks by itself.
 */
#include <gmock/gmock.h>

#include "runtime/artFixture.h"
#include "runtime/display/emitter.h"
#include "runtime/display/shapes.h"
#include "runtime/display/sprite.h"
#include "runtime/physics/body.h"
#include "runtime/physics/physics.h"
#include "runtime/render/offscreenRenderer.h"
#include "runtime/text/text.h"
#include "support/runtime/screenshot.h"

namespace wz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RendererTest : public testing::Test, public ArtRuntime {
 protected:
  // Progress is how far the picture lies between the last tick and the present state: 1 shows
  // objects where they are now, 0.5 halfway there.
  Pixels shot(float progress = 1) { return renderer.screenshot(runtime, progress); }

  Rect& rect(Group& parent, Vec2 position, Vec2 size, Color color = {}) {
    Rect& made = parent.add<Rect>(size);
    made.setPosition(position);
    made.setFillColor(color);
    return made;
  }

  // The runtime is a base class, so it exists before this member reads its window and outlives the
  // renderer.
  OffscreenRenderer renderer{runtime.screen().window};
};

TEST(ImageSets, BothGiveTheSameSizesAndPlaces) {
  // The loose red.png is blue in one image set and red in the other, so its colour tells which set
  // was loaded, while every size and place must stay the same.
  for (const auto& [monitor, looseColor] : {std::pair{kSmallMonitor, kBlue}, {kLargeMonitor, kRed}}) {
    ArtRuntime world(monitor);
    const Image& loose = world.addAt<Image>({300, 300}, "red.png");
    world.addAt<Image>({300, 600}, "white.png");  // has no half-size twin
    world.addAt<Image>({700, 300}, world.sheet(), "blue").setScale(5);
    const Image& trimmed = world.addAt<Image>({1100, 300}, world.sheet(), "trimmed");

    EXPECT_EQ(loose.contentBounds(), (Bounds{200, 250, 400, 350}));
    EXPECT_EQ(trimmed.size(), (Vec2{200, 100}));
    // The untrimmed picture spans x 1000 to 1200 and y 250 to 350 around its position. Only the 40
    // x 40 piece at its lower right has pixels, and contentBounds() covers just that piece, while
    // size() stays untrimmed.
    EXPECT_EQ(trimmed.contentBounds(), (Bounds{1160, 310, 1200, 350}));
    const Pixels shot = screenshot(world.runtime);
    for (Vec2 corner : {Vec2{201, 251}, {399, 349}}) EXPECT_TRUE(shows(shot, corner, looseColor));
    for (Vec2 corner : {Vec2{601, 201}, {799, 399}}) EXPECT_TRUE(shows(shot, corner, kBlue));
    for (Vec2 corner : {Vec2{1161, 311}, {1199, 349}}) EXPECT_TRUE(shows(shot, corner, kGreen));
    // The areas are two pictures of 200 x 100, the blue frame of 40 x 40 scaled by 5, and the
    // trimmed piece: 81600 square units. A pixel covers 2 x 2 units, which leaves 20400. An
    // overlap or a stray pixel would change the sum.
    EXPECT_EQ(litPixels(shot), (2 * 200 * 100 + 200 * 200 + 40 * 40) / 4);
    EXPECT_THAT(world.errors(), testing::IsEmpty());
  }
}

TEST_F(RendererTest, MaskFollowsItsOwnPoseAndItsTurnedAndScaledGroup) {
  // With a turn of 90 degrees and a scale of 2, a group point (x, y) lands at (1000 - 2y, 700 +
  // 2x). The white half therefore covers x 900 to 1100 and y 600 to 800 on the screen.
  Group& group = addAt<Group>({1000, 700});
  rect(group, {}, {2000, 2000});
  group.setRotation(90);
  group.setScale(2);
  // The white half covers x from -50 to 50 and y from -50 to 50 in the group.
  group.setMask("mask.png").pose = {.position = {50, 0}, .scale = {1, 0.5f}};
  Pixels picture = shot();
  for (Vec2 inside : {Vec2{905, 605}, {1095, 790}}) EXPECT_TRUE(shows(picture, inside, kWhite));
  // In the group these points are (100, 0), (-55, 0) and (0, -55), each just past a different edge
  // of the white half or well inside the black one.
  for (Vec2 hidden : {Vec2{1000, 900}, {1000, 590}, {1110, 700}}) EXPECT_TRUE(shows(picture, hidden, kBlack));

  // A diamond's bounding box has corners that lie outside the mask's image.
  group.mask()->pose = {.rotation = 45};
  picture = shot();
  // This is (-50, -50) in the group. Turned back by 45 degrees it is about (-71, 0) in the mask's
  // image, which is in the white half; the next point is its mirror image in the black half.
  EXPECT_TRUE(shows(picture, {1100, 600}, kWhite));
  EXPECT_TRUE(shows(picture, {900, 800}, kBlack));
  // At about (-141, 0) in the mask's image this point is past the edge at -100. It must be hidden,
  // not take the colour of the nearest edge pixel.
  EXPECT_TRUE(shows(picture, {1200, 500}, kBlack));

  group.clearMask();
  // The same point shows once the mask is gone, so it was the mask that hid it and not the end of
  // the rectangle.
  EXPECT_TRUE(shows(shot(), {1200, 500}, kWhite));
}

TEST_F(RendererTest, MasksNestAndGreyHalfHides) {
  addImage("grey.png", Pixels({100, 100}, {128, 128, 128, 255}));
  // The outer mask lets x from 400 to 500 through, and the inner one, 100 units wide, covers 450
  // to 550 at half strength. At 470 both apply and white becomes 128; at 530 the outer mask hides,
  // and at 420 the inner one does.
  Group& outer = addAt<Group>({500, 500});
  outer.setMask("mask.png");
  rect(outer, {}, {400, 400}).setMask("grey.png");
  const Pixels picture = shot();
  EXPECT_TRUE(shows(picture, {470, 500}, {128, 128, 128, 255}));
  EXPECT_TRUE(shows(picture, {530, 500}, kBlack));
  EXPECT_TRUE(shows(picture, {420, 500}, kBlack));
}

TEST_F(RendererTest, BlendsWorkOnPremultipliedColoursAndKeepTheTargetOpaque) {
  using enum BlendFactor;
  // With the normal blend red is 0.5 + 0.4 * (1 - 0.5) = 0.7, or 179 of 255. In the third case the
  // source is scaled by its own colour and the target by its alpha of 1: 0.5 * 0.5 + 0.4 = 0.65,
  // or 166. The fourth scales the source by the target's colour: 0.5 * 0.4 + 0.4 = 0.6, or 153.
  const struct {
    Blend blend;
    Rgba expected;
  } cases[] = {
      // The source is (0.5, 0.25, 0) with alpha 0.5, on 0.4 grey.
      {kBlendNormal, {179, 115, 51, 255}},
      {kBlendAdd, {230, 166, 102, 255}},
      {{srcColor, dstColor, dstAlpha, srcAlphaSaturate}, {166, 118, 102, 255}},
      {{dstColor, dstColor, dstAlpha, srcAlphaSaturate}, {153, 128, 102, 255}},
  };
  // The file's colour is not premultiplied: 255, 128, 0 at alpha 128 becomes about (0.5, 0.25, 0)
  // when multiplied.
  addImage("translucent.png", Pixels({100, 100}, {255, 128, 0, 128}));
  rect(stage, {500, 500}, {400, 400}, Color::grey(0.4f));
  Image& fromFile = addAt<Image>({400, 500}, "translucent.png");
  Group& faded = addAt<Group>({600, 500});
  // The second image reaches the same source colour by another way: a tint of (1, 0.5, 0) on
  // white, at half the alpha through its group. Both ways must blend alike.
  faded.setAlpha(0.5f);
  Image& tinted = faded.add<Image>("white.png", 100, 100);
  tinted.setFillColor({1, 0.5f, 0});
  for (const auto& [blend, expected] : cases) {
    fromFile.setBlend(blend);
    tinted.setBlend(blend);
    const Pixels picture = shot();
    EXPECT_TRUE(shows(picture, fromFile.position(), expected));
    EXPECT_TRUE(shows(picture, faded.position(), expected));
  }
}

TEST_F(RendererTest, ShapesHaveTheirOutlinesFillsAndStrokes) {
  Circle& circle = addAt<Circle>({400, 400}, 200);
  const Pixels disc = shot();
  // The outline may be off by at most 2.6 units, little more than one pixel, in every direction
  // around the circle.
  for (float angle = 0; angle < 2 * kPi; angle += 0.05f) {
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    EXPECT_TRUE(shows(disc, circle.position() + outward * 197.4f, kWhite));
    EXPECT_TRUE(shows(disc, circle.position() + outward * 202.6f, kBlack));
  }
  // The point is measured from the circle's own centre. (140, 140) is 198 away, inside the radius
  // of 200, and (145, 145) is 205 away, although both are inside the bounding box.
  EXPECT_TRUE(circle.covers({140, 140}));
  EXPECT_FALSE(circle.covers({145, 145}));

  RoundedRect& pill = addAt<RoundedRect>({1200, 400}, 600, 200, 80);
  // A fill with alpha 0 leaves only the stroke, so the middle of the frame must stay black.
  Rect& frame = rect(stage, {400, 1000}, {300, 300}, {0, 0, 0, 0});
  Line& line = stage.add<Line>(Vec2{1000, 1000}, Vec2{1400, 1400});
  for (Shape* shape : std::initializer_list<Shape*>{&pill, &frame, &line}) {
    shape->setStrokeColor({1, 0, 0});
    shape->setStrokeWidth(20);
  }
  const Pixels picture = shot();
  // A stroke of 20 reaches 10 to each side of the outline. The pill's top edge is at y = 300, so
  // 294 and 306 are red. (244, 844) lies outside the frame's corner at (250, 850) and shows that
  // the stroke fills its corners.
  for (Vec2 stroke : {Vec2{1200, 294}, {1200, 306}, {244, 844}, {550, 1000}, {1200, 1208}}) {
    EXPECT_TRUE(shows(picture, stroke, kRed));
  }
  // (904, 304) is within the pill's bounding box but outside its rounded corner. (1200, 1222) is
  // about 16 from the diagonal line, past its half width of 10, and (1410, 1410) is about 14 past
  // its end.
  for (Vec2 clear : {Vec2{904, 304}, {1200, 286}, {400, 1000}, {1200, 1222}, {1410, 1410}}) {
    EXPECT_TRUE(shows(picture, clear, kBlack));
  }
  EXPECT_TRUE(shows(picture, {1200, 314}, kWhite));
}

TEST_F(RendererTest, WobbleMovesTheFreeEdgeOnly) {
  Image& water = addAt<Image>({500, 500}, "white.png");
  // Anchored at its top edge, the picture hangs from y = 500, and its lower edge is the free one.
  water.setAnchorY(0);
  const Pixels still = shot();
  water.setWobble(130);
  const Pixels first = shot();
  // The wave moves with game time, so two pictures need a wait between them to differ.
  hand.wait(400ms);
  const Pixels later = shot();
  EXPECT_FALSE(first == later);
  for (float x = 401; x < 600; x += 10) {
    // Just inside the anchored edge stays white and just outside stays black along the whole
    // width, whatever the wave does below.
    EXPECT_TRUE(shows(later, {x, 501}, kWhite));
    EXPECT_TRUE(shows(later, {x, 497}, kBlack));
  }
  water.clearWobble();
  EXPECT_TRUE(shot() == still);
}

TEST_F(RendererTest, MotionIsInterpolatedBetweenTicksButAJumpIsNot) {
  Rect& dot = rect(stage, {100, 100}, {20, 20});
  // The tick settles x = 100 as the place to interpolate from. Setting x to 300 afterwards makes
  // the halfway picture show 100 + 0.5 * 200 = 200.
  runtime.tick();
  dot.setX(300);
  EXPECT_TRUE(shows(shot(0.5f), {200, 100}, kWhite));
  // Without a place to come from, the object is drawn at 300 whatever the progress.
  dot.skipInterpolation();
  EXPECT_TRUE(shows(shot(0.5f), {300, 100}, kWhite));
}

TEST_F(RendererTest, BatchingSavesCallsWithoutChangingWhatLiesOnTop) {
  const std::pair<const char*, Rgba> frames[] = {{"red", kRed}, {"green", kGreen}};
  // The seed is fixed, so each run lays out the same 600 objects.
  Random random(7);
  std::vector<std::pair<Bounds, Rgba>> backToFront;
  for (int i = 0; i < 600; ++i) {
    const Vec2 position{8.f * random.range(0, 255), 8.f * random.range(0, 191)};
    const auto [frame, color] = random.pick(frames);
    // Kinds 2 and 3 both give a frame of the sheet. Textures and plain shapes are thus mixed at
    // random, where drawing strictly in order would keep switching between them.
    const int kind = random.range(0, 3);
    DisplayObject& object = kind == 0   ? addAt<Image>(position, "red.png")
                            : kind == 1 ? static_cast<DisplayObject&>(rect(stage, position, {80, 80}))
                                        : addAt<Image>(position, sheet(), frame);
    // The loose red.png is blue in the image set in use here.
    backToFront.emplace_back(object.contentBounds(), kind == 0 ? kBlue : kind == 1 ? kWhite : color);
  }
  EXPECT_LT(renderer.draw(runtime).drawCalls, 30);
  const Pixels picture = shot();
  for (const auto& [probed, unused] : backToFront) {
    // Positions are multiples of 8, so a centre lies on the border between pixels. One unit
    // further is the middle of a pixel of 2 units.
    const Vec2 point = probed.centre() + Vec2{1, 1};
    Rgba top{};
    // The list runs from back to front, so the last object that contains the point is the one that
    // must be seen there.
    for (const auto& [bounds, color] : backToFront) top = bounds.contains(point) ? color : top;
    ASSERT_TRUE(shows(picture, point, top));
  }
}

TEST_F(RendererTest, ASheetOrManyMaskedEyesTakeOneCallAndWhatIsOffScreenNone) {
  // The last image is at about (1999, 1399), so all of these are on the screen.
  for (int i = 0; i < 2000; ++i) addAt<Image>({1.f * i, 0.7f * i}, sheet(), i % 2 ? "red" : "green");
  // Its right edge is at x = -200. If it were drawn, its file would add a second texture and a
  // second call.
  addAt<Image>({-300, 500}, "white.png");
  FrameStats stats = renderer.draw(runtime);
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.textures, 1);

  stage.removeChildren();
  for (int i = 0; i < 40; ++i)
    addAt<Image>({50.f * i, 500}, sheet(), "red").setMask("mask.png").pose.rotation = 9.f * i;
  // Each image turns its mask by a different angle, so a mask's pose must not split the batch.
  EXPECT_EQ(renderer.draw(runtime).drawCalls, 1);
}

TEST_F(RendererTest, ATextureLivesAsLongAsAnyoneHoldsIt) {
  Image& first = addAt<Image>({300, 300}, sheet(), "red");
  Image& second = addAt<Image>({600, 300}, sheet(), "green");
  EXPECT_EQ(renderer.draw(runtime).textures, 1);
  first.remove();
  // A hidden image is not drawn but still holds the sheet. Its texture must survive the wait, or
  // it would have to be loaded again when the image is shown.
  second.setVisible(false);
  hand.wait(10s);
  EXPECT_EQ(renderer.draw(runtime).textures, 1);
  second.remove();
  // Once the last holder is gone, the texture is dropped after a while.
  hand.wait(10s);
  EXPECT_EQ(renderer.draw(runtime).textures, 0);
}

TEST_F(RendererTest, MissingOrBrokenArtIsLoggedAndDrawsNothing) {
  // The first 40 bytes of a PNG hold its whole header, so the size can be read although the pixels
  // cannot be decoded.
  addFile("cut.png", runtime.files().read("white.png")->substr(0, 40));
  addFile("page.png", "<html>not found</html>");
  EXPECT_EQ(addAt<Image>({300, 300}, "cut.png").size(), (Vec2{200, 100}));
  EXPECT_THAT(errors(), testing::IsEmpty()) << "only drawing decodes pixels";

  // The given size holds even though there is no file to take one from.
  EXPECT_EQ(addAt<Image>({300, 300}, "absent.png", 50, 60).size(), (Vec2{50, 60}));
  addAt<Image>({300, 300}, "page.png");
  addAt<Image>({300, 300}, sheet(), "purple");
  addAt<Image>({300, 300}, runtime.art().sheet("white.png"), "red");
  EXPECT_EQ(litPixels(shot()), 0);
  // A second picture must not repeat what the first one logged. The cut file comes last in the
  // list, since its fault shows only on drawing.
  shot();
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("absent.png"), HasSubstr("page.png"), HasSubstr("purple"),
                                    HasSubstr("white.sheet.json"), HasSubstr("red"), HasSubstr("cut.png")));
}

TEST_F(RendererTest, AFrameThatCannotBeDrawnIsLoggedAsItsTableIsReadAndKeepsItsPlace) {
  addImage("odd.png", Pixels({144, 48}, kRed));
  // Puts a frame's name and its ready-made fields together as one JSON object.
  const auto frame = [](const std::string& name, const std::string& numbers) {
    return R"({"name": ")" + name + R"(", )" + numbers + "}";
  };
  // The untrimmed size is left off, so that each case can add a good, bad or incomplete one.
  const std::string usual = R"("x": 4, "y": 4, "width": 40, "height": 40, "sourceX": 0, "sourceY": 0)";
  const struct {
    std::string name, numbers, why;
  } cases[] = {
      {"vast", usual + R"(, "sourceWidth": 1e9, "sourceHeight": 40)", "from 0 to 8192"},
      {"before", R"("x": -4, "y": 4, "width": 40, "height": 40, "sourceX": 0, "sourceY": 0, "sourceWidth": 40,
                    "sourceHeight": 40)",
       "from 0 to 8192"},
      {"beyond", R"("x": 120, "y": 4, "width": 40, "height": 40, "sourceX": 0, "sourceY": 0, "sourceWidth": 40,
                    "sourceHeight": 40)",
       "beyond its page's 144 x 48"},
      {"outside", usual + R"(, "sourceWidth": 30, "sourceHeight": 40)", "beyond its untrimmed size"},
      {"flat", R"("x": 4, "y": 4, "width": 0, "height": 40, "sourceX": 0, "sourceY": 0, "sourceWidth": 40,
                  "sourceHeight": 40)",
       "empty"},
      {"worded", usual + R"(, "sourceWidth": "forty", "sourceHeight": 40)", "number"},
      {"short", usual + R"(, "sourceWidth": 40)", "sourceHeight"},
  };
  // Good frames stand before and after the bad ones, to show that reading goes on past each fault.
  std::string table = R"({"frames": [)" + frame("first", usual + R"(, "sourceWidth": 40, "sourceHeight": 40)");
  for (const auto& bad : cases) table += ", " + frame(bad.name, bad.numbers);
  addFile("odd.sheet.json", table + ", " + frame("last", usual + R"(, "sourceWidth": 40, "sourceHeight": 40)") + "]}");

  const SheetPtr odd = runtime.art().sheet("odd.png");
  const std::vector<std::string> lines = errors();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Frames are counted from 1 and the good first one takes that number, so the bad frame at
    // index 0 is frame 2.
    EXPECT_THAT(lines[i], testing::AllOf(HasSubstr("odd.sheet.json"), HasSubstr(fmt::format("frame {}", i + 2)),
                                         HasSubstr(cases[i].why)));
  }
  // Bad frames stay in the list, so the frames after them keep their index.
  ASSERT_EQ(odd->frames().size(), std::size(cases) + 2);
  EXPECT_EQ(odd->frames().back().name, "last");
  addAt<Image>({300, 300}, odd, "last");
  EXPECT_TRUE(shows(shot(), {300, 300}, kRed));
  stage.removeChildren();
  // A bad frame can still be asked for by its name. It draws nothing and adds no new error.
  addAt<Image>({300, 300}, odd, "vast");
  addAt<Image>({300, 300}, odd, "beyond");
  EXPECT_EQ(litPixels(shot()), 0);
  EXPECT_EQ(errors().size(), lines.size()) << "what was said once is not said again";
}

TEST_F(RendererTest, AResizedWindowShowsTheSameAreaBetweenBars) {
  // Three times the content's size, the rectangle would spill into the bars if they were not kept
  // clear.
  rect(stage, kContentSize / 2, kContentSize * 3);
  const Pixels picture = OffscreenRenderer({800, 300}).screenshot(runtime);
  // The content is 4 to 3, so a height of 300 gives a width of 400. The other 400 pixels are two
  // bars of 200, and the picture runs from x = 200 to 599.
  EXPECT_EQ(litPixels(picture), 400 * 300);
  EXPECT_EQ(picture.at(200, 0), kWhite);
  EXPECT_EQ(picture.at(599, 299), kWhite);
  EXPECT_EQ(litPixels(shot()), 1024 * 768) << "the first renderer still works";
}

TEST(Drawing, ChangesNothingInTheGame) {
  // Plays the same game with or without a renderer and returns numbers that reveal any difference
  // in chance or movement.
  const auto play = [](bool drawn, PixelSize monitor) {
    ArtRuntime world(monitor);
    world.addFile("dust.json", R"({"image": "white.png", "rate": 50, "speed": [10, 300]})");
    Runtime& runtime = world.runtime;
    runtime.physics().start();
    addBody(world.addAt<Rect>({1000, 1400}, 4000, 100), {.type = BodyType::staticBody});
    std::vector<DisplayObject*> fallers;
    world.stage.onTap([&](const TapEvent& tap) {
      Sprite& sprite = world.addAt<Sprite>({tap.position.x, 900}, world.sheet(),
                                           std::vector<Sequence>{{"blink", {"red", "green"}, 130ms}});
      // Each sprite event draws a random number and pushes the body, so one event more or less
      // changes all that follows.
      sprite.onSprite([&](SpritePhase) { sprite.body()->applyForce({runtime.random().between(-1, 1), 0}); });
      sprite.play();
      Text& text = world.stage.add<Text>({.text = "Wuzzlet", .size = runtime.random().between(40, 80)});
      text.setPosition(tap.position.x, 700);
      world.addAt<Emitter>(tap.position, "dust.json");
      for (DisplayObject* object : std::initializer_list<DisplayObject*>{&sprite, &text}) {
        addBody(*fallers.emplace_back(object));
      }
      return true;
    });

    std::optional<OffscreenRenderer> renderer;
    if (drawn) renderer.emplace(PixelSize{320, 240});
    // The hand runs this for each step of its waits, so every tick can be followed by a picture at
    // a progress between two ticks.
    Hand hand(runtime, [&] {
      runtime.tick();
      if (renderer) renderer->draw(runtime, 0.4f);
    });
    for (float x : {900.f, 930.f, 1000.f}) {
      hand.tap({x, 1400});
      hand.wait(600ms);
    }
    // The next random number also tells whether an extra one was drawn along the way.
    std::vector<float> outcome{runtime.random().fraction()};
    for (const DisplayObject* faller : fallers) outcome.insert(outcome.end(), {faller->x(), faller->y()});
    return outcome;
  };
  const std::vector<float> unseen = play(false, kSmallMonitor);
  // One random number, and x and y for each of the two objects made by three taps: 1 + 3 * 2 * 2 =
  // 13.
  EXPECT_EQ(unseen.size(), 13u);
  // The floats must be equal to the last bit, as even a tiny influence of drawing on the game
  // counts.
  EXPECT_EQ(play(true, kSmallMonitor), unseen);
  EXPECT_EQ(play(true, kLargeMonitor), unseen);
}

TEST(ImageFiles, TheHeaderOfEveryKindOfBakedImageTellsItsSize) {
  TestRuntime world;
  for (const char* name : {"castles/gradient.jpg", "castles/stars_castles.png"}) {
    const std::string file = world.runtime.files().path(name);
    // Decoding the whole file gives the true size, against which the size read from the header is
    // held.
    const Pixels pixels = loadPixels(file);
    ASSERT_FALSE(pixels.empty()) << name;
    EXPECT_EQ(readImageSize(file), pixels.size()) << name;
  }
}

}  // namespace
}  // namespace wz
