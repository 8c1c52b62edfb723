/*
 * Writes small JSON definitions, lets an Emitter run them on the test clock and judges the result
 * by what is drawn. Particles are counted from the triangles of a frame, so the tests need nothing
 * of the emitter's inner state. Expected counts follow from the rate and from how long a particle
 * lives.
 */
#include "runtime/display/emitter.h"

#include <gmock/gmock.h>

#include "runtime/artFixture.h"
#include "runtime/render/offscreenRenderer.h"

namespace wz {
namespace {

class EmitterTest : public testing::Test, public ArtRuntime {
 protected:
  Emitter& emit(const std::string& json) {
    // The counter gives each definition a file name of its own within a test.
    const std::string name = fmt::format("emitter{}.json", ++made);
    addFile(name, json);
    return addAt<Emitter>({1000, 700}, name);
  }

  // Two triangles make one particle, and the particles of all emitters on the stage are counted
  // together.
  int particles() { return renderer.draw(runtime).triangles / 2; }

  int made = 0;
  OffscreenRenderer renderer{runtime.screen().window};
};

TEST_F(EmitterTest, EmitsAtItsRateUntilStoppedAndItsParticlesLiveOn) {
  Emitter& emitter = emit(R"({"image": "white.png", "rate": 20, "life": 1000, "alpha": [1]})");
  hand.wait(500ms);
  EXPECT_EQ(particles(), 10);
  hand.wait(100s);
  EXPECT_NEAR(particles(), 20, 1);
  emitter.stop();
  hand.wait(500ms);
  EXPECT_NEAR(particles(), 10, 1);
  emitter.start();
  hand.wait(200ms);
  // Of the old particles about 6 are left after 700 ms, and 200 ms at 20 a second adds 4.
  EXPECT_NEAR(particles(), 10, 1);
  emitter.stop();
  hand.wait(1s);
  EXPECT_EQ(particles(), 0);
}

TEST_F(EmitterTest, BurstDurationAndPrewarm) {
  // With 20 a second until 925 ms and a life of 1020 ms, only particles born after 580 ms remain
  // at 1600 ms: 0.345 s times 20 is about 7.
  const struct {
    const char* keys;
    int atOnce;
    int later;
  } cases[] = {
      {R"("burst": 7)", 7, 0}, {R"("rate": 20, "duration": 925)", 0, 7}, {R"("rate": 10, "prewarm": true)", 10, 10}};
  for (const auto& [keys, atOnce, later] : cases) {
    Emitter& emitter = emit(fmt::format(R"({{"image": "white.png", "life": 1020, "alpha": [1], {}}})", keys));
    EXPECT_NEAR(particles(), atOnce, 1) << keys;
    hand.wait(1600ms);
    EXPECT_NEAR(particles(), later, 1) << keys;
    emitter.remove();
  }
}

TEST_F(EmitterTest, AParticleFliesInTheEmittersOwnCoordinates) {
  Emitter& emitter = emit(R"({"image": ["white.png"], "burst": 1, "life": 2000, "angle": 0, "speed": 300,
                              "gravity": [0, 200], "size": 40, "growth": 3, "tints": [[0, 1, 0]], "alpha": [1, 0]})");
  hand.wait(1s);
  emitter.setRotation(90);
  const Pixels shot = renderer.screenshot(runtime);
  // After 1 s the particle is at {300, 100} on the emitter's axes. A quarter turn makes that
  // {-100, 300}, added to {1000, 700}. Half its life is over, so alpha is 0.5.
  EXPECT_TRUE(shows(shot, {900, 1000}, {0, 128, 0, 255}));
  EXPECT_EQ(litPixels(shot), 80 * 40 / 4);
}

TEST_F(EmitterTest, ABadFileIsLoggedAndEmitsNothing) {
  const std::string deep =
      std::string(R"({"image": "white.png", "tints": )") + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"image": "white.png", "rate": 5, "sped": 3})", "unknown key sped"},
      {R"({"rate": 5})", "needs an image"},
      {R"({"image": [], "rate": 5})", "needs an image"},
      {R"({"image": "white.png", "rate": 5, "tints": []})", "no list may be empty"},
      {R"({"image": "white.png", "rate": 5, "life": 0})", "above 0"},
      {R"({"image": "white.png", "rate": "fast"})", "number"},
      {"{", "parse error"},
      {deep, "number"},  // and no recursion, however deep
  };
  for (const auto& [json, fault] : cases) {
    log.clear();
    emit(json);
    EXPECT_THAT(errors(), testing::ElementsAre(testing::HasSubstr(fault)));
  }
  hand.wait(500ms);
  EXPECT_EQ(particles(), 0);
}

}  // namespace
}  // namespace wz
