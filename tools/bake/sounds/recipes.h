#pragma once

#include <string>
#include <vector>

#include "bake/sounds/mastering.h"

namespace wz::bake {

// Plays every recipe of a `.sounds` file; docs/assets.md describes the language. Throws, with the line, at a mistake.
std::vector<Clip> playRecipes(const std::string& text);

}  // namespace wz::bake
