#pragma once

#include <string>
#include <string_view>

namespace wz {

class Runtime;

// True for "http://" or "https://", a host, and no blank or control character. Nothing else is fetched or opened.
bool isWebAddress(std::string_view address);

// "https://host:port" of a web address; empty for anything else.
std::string_view originOf(std::string_view address);

// Where a reference in the page at `base` leads, without its "#" part. `base` is a web address or a file's name.
std::string resolveAddress(std::string_view base, std::string_view reference);

// Hands a web address to the player's browser.
void openURL(const Runtime& runtime, const std::string& address);

}  // namespace wz
