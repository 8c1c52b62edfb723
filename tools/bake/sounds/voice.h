#pragma once

#include "bake/sounds/stroke.h"

namespace wz::bake {

// Sings the stroke's `say` along its pitch: consonants take their own time, vowels and hums share the rest.
// Throws if it holds a letter that the mouth cannot make.
Samples speak(const Stroke& stroke, Dice& dice);

}  // namespace wz::bake
