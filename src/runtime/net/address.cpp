/*
 * Takes web addresses apart and joins references to them as plain text. Everything leans on
 * originOf, whose empty result means that the text is no web address; isWebAddress adds a limit of
 * length and characters. resolveAddress drops the "#" part, joins and then escapes blanks, and
 * doesn't itself check that the result can be fetched.
 */
#include "runtime/net/address.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/system/device.h"

namespace wz {
namespace {

constexpr std::size_t kLongestAddress = 2048;

// A colon counts only before any slash or question mark: "mailto:x" has a scheme, "a/b:c" has
// none.
bool hasScheme(std::string_view reference) {
  const std::size_t mark = reference.find_first_of(":/?");
  return mark != std::string_view::npos && reference[mark] == ':';
}

// Pages often hold file names with blanks in them.
std::string withBlanksEscaped(std::string address) {
  for (std::size_t at = 0; (at = address.find(' ', at)) != std::string::npos;) address.replace(at, 1, "%20");
  return address;
}

std::string join(std::string_view base, std::string_view reference) {
  const std::string_view origin = originOf(base);
  if (reference.empty()) return std::string(base);
  if (hasScheme(reference)) return std::string(reference);
  // Only the scheme is taken from the base, "https:" for instance.
  if (reference.starts_with("//")) return fmt::format("{}{}", origin.substr(0, origin.find('/')), reference);
  if (reference.starts_with('/')) return fmt::format("{}{}", origin, reference);

  // A query may hold slashes, which would mislead the search for the last one.
  base = base.substr(0, base.find('?'));
  if (reference.starts_with('?')) return fmt::format("{}{}", base, reference);
  // A bare origin has no path, and its last slash belongs to the "//".
  if (!origin.empty() && base == origin) return fmt::format("{}/{}", origin, reference);
  // "pages/a.html" and "b.css" give "pages/b.css". Without a slash, npos + 1 wraps to 0 and the
  // reference stands alone.
  return fmt::format("{}{}", base.substr(0, base.rfind('/') + 1), reference);
}

}  // namespace

std::string_view originOf(std::string_view address) {
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (!address.starts_with(scheme)) continue;
    // The search starts behind the scheme, whose own slashes would end it.
    const std::string_view origin = address.substr(0, address.find_first_of("/?#", scheme.size()));
    if (origin != scheme) return origin;
  }
  return {};
}

bool isWebAddress(std::string_view address) {
  // Unsigned, as a signed char would put bytes above 0x7f below the blank.
  const auto isUnprintable = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return !originOf(address).empty() && address.size() <= kLongestAddress &&
         std::ranges::none_of(address, isUnprintable);
}

std::string resolveAddress(std::string_view base, std::string_view reference) {
  return withBlanksEscaped(join(base, reference.substr(0, reference.find('#'))));
}

void openURL(const Runtime& runtime, const std::string& address) {
  if (isWebAddress(address) && runtime.device().openInBrowser) runtime.device().openInBrowser(address);
}

}  // namespace wz
