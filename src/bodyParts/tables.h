#pragma once

#include <span>

#include "bodyParts/catalogue.h"

// The tables behind the catalogue, one file each. Their order decides what a new player owns.
namespace wz {

std::span<const BodyPartEntry> bodiesTable();
std::span<const BodyPartEntry> legsTable();
std::span<const BodyPartEntry> hairTable();
std::span<const BodyPartEntry> hatsTable();
std::span<const BodyPartEntry> propsTable();
std::span<const BodyPartEntry> plainMouthsTable();

}  // namespace wz
