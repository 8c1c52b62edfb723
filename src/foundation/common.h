#pragma once

#include "foundation/common/assetFolders.h"
#include "foundation/common/fonts.h"
#include "foundation/common/networkProbes.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/improvedTrans.h"
#include "foundation/language.h"
#include "foundation/settings.h"
#include "runtime/runtime.h"

namespace wz {

// What the whole app shares. The app owns one and passes it by reference. The toolkit's operations, which need only the
// display object they act on, are in common/.
class Common {
 public:
  // Switches the runtime's debug log on in a test build.
  explicit Common(Runtime& runtime, Build build = Build::release);
  Common(const Common&) = delete;
  Common& operator=(const Common&) = delete;

  void setScreenDims() { screen = ScreenMetrics(runtime.screen()); }

  // For running text and for titles, in the current language.
  const FontSet& fontsStyle1() const { return textFontsFor(language.getLanguage()); }
  const FontSet& fontsStyle2() const { return titleFontsFor(language.getLanguage()); }

  // Shows the store's review prompt on a device that has one.
  void askForReview() const;
  // At the app's exit.
  void destroyCommon() const;

  Runtime& runtime;
  Settings settings;
  ScreenMetrics screen;
  Language language;
  ImprovedTrans improvedTrans;
  NetworkProbes probes{runtime, settings};
};

}  // namespace wz
