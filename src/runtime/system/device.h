#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wz {

// `linux` is a predefined macro in GNU modes, hence the longer name.
enum class Platform { linuxDesktop, macos, win32, android, ios };
enum class Store { none, apple, google, amazon, samsung };

// The player's language in the three forms that platforms report, all in lower case.
struct Locale {
  std::string language = "en";       // "zh"
  std::string identifier = "en_us";  // "zh_tw"
  std::string tag = "en-us";         // "zh-hant-tw"
};

// Reads a desktop locale name ("zh_TW.UTF-8", "de_DE@euro") or a language tag ("zh-Hant-TW").
// "C", "POSIX" and the empty name give American English.
Locale parseLocale(std::string_view name);

// What the app runs on. A plain record, so that tests can pose as any device.
struct DeviceInfo {
  Platform platform = Platform::linuxDesktop;
  std::string platformVersion = {};  // empty when the platform gives none
  Store store = Store::none;
  bool isSimulator = false;
  Locale locale = {};
  std::function<void()> showReviewPrompt = {};    // the store's; empty on a device without one
  std::function<void()> enterImmersiveMode = {};  // hides the system's bars; empty on a device without any
  std::function<void(const std::string& address)> openInBrowser = {};  // called through `openURL`, which checks first
  std::string trustedCertificates = {};  // a PEM file to verify servers with; empty for the system's own
};

// This computer, with the language of the user's session.
DeviceInfo desktopDevice();

}  // namespace wz
