#pragma once

#include <string>

#include "runtime/render/pixels.h"

namespace wz {

inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// The bytes of a PNG file of one colour.
std::string plainPng(Rgba color, PixelSize size = {32, 32});

// The bytes of a 16:9 MP4 film of one second, with a tone: its first half is red, its second blue.
std::string redThenBlueFilm();

// Equal but for what compression and filtering do.
bool looksLike(Rgba a, Rgba b);

}  // namespace wz
