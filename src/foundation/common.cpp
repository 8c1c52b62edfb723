/*
 * Sets up what the app shares and carries out its few calls on the device and the physics. The
 * constructor reads the settings first, since the language, debug log and draw mode depend on
 * them. `destroyCommon` stops the physics if it is running.
 */
#include "foundation/common.h"

#include <charconv>
#include <string_view>

#include "runtime/physics/physics.h"

namespace wz {
namespace {

constexpr double kFirstIosWithReviewPrompt = 10.3;

// "10.3.1" reads as 10.3.
double versionNumber(std::string_view version) {
  // Stays 0 when the text has no leading number, which counts as too old.
  double number = 0;
  std::from_chars(version.data(), version.data() + version.size(), number);
  return number;
}

}  // namespace

Common::Common(Runtime& runtime, Build build)
    : runtime(runtime),
      settings(runtime.log(), build, runtime.device(), runtime.date()),
      screen(runtime.screen()),
      language(runtime.files(), runtime.log(), settings) {
  if (settings.printsEnabled) runtime.log().setDebugEnabled(true);
  setDrawMode(runtime, settings.drawMode);
}

void Common::askForReview() const {
  if (settings.getStoreAndPlatform().platform == Platform::ios &&
      versionNumber(settings.device().platformVersion) >= kFirstIosWithReviewPrompt) {
    // Does nothing on a device without the hook.
    if (const auto& showPrompt = settings.device().showReviewPrompt) showPrompt();
  } else {
    runtime.log().debug("You need iOS 10.3 to test 'ask for review'.");
  }
}

void Common::destroyCommon() const {
  if (runtime.physics().isRunning()) runtime.physics().stop();
}

}  // namespace wz
