/*
 * Draws the runtime with a renderer made for each call, and can save the result.
 */
#include "support/runtime/screenshot.h"

#include <gtest/gtest.h>

#include "runtime/render/offscreenRenderer.h"
#include "runtime/runtime.h"

namespace wz {

Pixels screenshot(Runtime& runtime) { return OffscreenRenderer(runtime.screen().window).screenshot(runtime); }

void saveScreenshot(Runtime& runtime, const std::string& file) {
  // A failed write marks the test as failed but lets it go on.
  EXPECT_TRUE(savePng(screenshot(runtime), file)) << "cannot write " << file;
}

}  // namespace wz
