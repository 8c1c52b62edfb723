#pragma once

#include <functional>
#include <string_view>

#include "bake/sounds/stroke.h"

namespace wz::bake {

// Plays a stroke, at about the same level as every other instrument and before the stroke's `gain`.
using Instrument = std::function<Samples(const Stroke&, Dice&)>;

// Throws if there is none of that name.
Instrument findInstrument(std::string_view name);

}  // namespace wz::bake
