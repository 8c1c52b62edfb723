/*
 * Lists the legs that bodies, hair and hats refer to by id.
 */
#include "bodyParts/tables.h"

namespace wz {
namespace {

// Without any placement, legs resolve to 0, 0 at full size for every purpose. Some rows, such as
// "astro" and "nettle", match no body and serve a hat or a hair style instead.
constexpr BodyPartEntry kLegs[] = {
    {.id = "astro"}, {.id = "beize"},    {.id = "beizeindian"},  {.id = "biscuit"},    {.id = "black"},
    {.id = "brown"}, {.id = "brown2"},   {.id = "brownfrakles"}, {.id = "nettle"},     {.id = "cyan"},
    {.id = "green"}, {.id = "grey"},     {.id = "maskara"},      {.id = "mummy"},      {.id = "orange"},
    {.id = "pink"},  {.id = "pinkband"}, {.id = "purple"},       {.id = "purpledark"}, {.id = "red"},
    {.id = "robot"}, {.id = "rose"},     {.id = "tiger"},        {.id = "tirq"},       {.id = "yellow"},
    {.id = "bunny"}, {.id = "fennel"},   {.id = "hedgehog"},     {.id = "monkey"},     {.id = "panda"},
    {.id = "santa"}, {.id = "snowman"},  {.id = "elf"},          {.id = "biscuit2"},
};

}  // namespace

std::span<const BodyPartEntry> legsTable() { return kLegs; }

}  // namespace wz
