/*
 * Holds the glasses, nose and mouth props, with the limits and tongue changes that mouth props
 * bring to expressions. Mouth props are also copied into the mouth catalogue behind the plain
 * mouths, traits included. The catalogue counts the first seven rows as owned by a new player, so
 * their place in the table matters.
 */
#include "bodyParts/tables.h"

namespace wz {
namespace {

// Traits only override what they name. An empty value leaves the expression's own number in force,
// so `kToothy` changes where the silly tongue starts in height and nothing else about it, whereas
// this one hides all three tongues.
constexpr TongueValues kNoTongue{.crafty = {.hide = true}, .silly = {.hide = true}, .tasty = {.hide = true}};

// The tongue comes out below the teeth.
constexpr MouthTraits kToothy{.tongue = {.silly = {.startY = 0}}, .lips = {.maxScX = 1.6f, .maxScY = 1.6f}};

// A bill is too large to slide far across the face.
constexpr MouthTraits kBill{
    .lips = {.maxScX = 1.2f, .maxScY = 1.2f, .minX = -8, .maxX = 8, .maxY = 48, .roundIsClosed = true}};

// The bubble swells with every surprise, and is gone while the mouth is busy.
constexpr MouthTraits kBubble{
    .missing = kAllButRound, .tongue = {.silly = {.hide = true}}, .lips = {.maxScX = 1.6f, .maxScY = 1.6f}};

// Something held between the lips.
constexpr MouthTraits kHeld{.missing = kAllButRound,
                            .tongue = kNoTongue,
                            .lips = {.maxScX = 1.1f, .maxScY = 1.1f, .minX = -16, .maxX = 16, .roundIsClosed = true}};

// One `properties` placement serves every sprite of a prop, with no difference between poses.
// Small props are enlarged when shown alone: "nose_clown" is worn at y 10 in full size, but on a
// tile it sits at y 0 and scale 2, and a gift shows it the same way. Every row needs a `propSub`,
// because `getPropSub` gives nothing without one and the prop would pass for a plain mouth. The id
// of a mouth prop must differ from those of the plain mouths, which come first in the joined list
// and would be found in its place.
constexpr BodyPartEntry kProps[] = {
    // Owned from the start.
    {.id = "glasses_round", .propSub = PropSlot::glasses, .properties = {{.y = -16, .scaleAlone = 1.1f}}},
    {.id = "glasses_heart", .propSub = PropSlot::glasses, .properties = {{.y = -14, .scaleAlone = 1.1f}}},
    {.id = "eye_patch", .propSub = PropSlot::glasses, .properties = {{.x = 16, .y = -25, .scaleAlone = 1.3f}}},
    {.id = "nose_clown", .propSub = PropSlot::nose, .properties = {{.y = 10, .scaleAlone = 2}}},
    {.id = "moustache_curly", .propSub = PropSlot::nose, .properties = {{.y = 16, .scaleAlone = 1.45f}}},
    {.id = "buck_teeth", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.2f}}, .traits = kToothy},
    {.id = "lipstick",
     .propSub = PropSlot::mouth,
     .properties = {{.y = -6, .scaleAlone = 2.2f}},
     .traits = {.lips = {.maxScX = 1.6f, .maxScY = 1.6f}}},
    // Won as gifts.
    {.id = "glasses_sun", .propSub = PropSlot::glasses, .properties = {{.y = -16, .scaleAlone = 1.1f}}},
    {.id = "glasses_star", .propSub = PropSlot::glasses, .properties = {{.y = -18, .scaleAlone = 1.1f}}},
    {.id = "glasses_cat", .propSub = PropSlot::glasses, .properties = {{.y = -21, .scaleAlone = 1.1f}}},
    {.id = "glasses_flower", .propSub = PropSlot::glasses, .properties = {{.y = -16, .scaleAlone = 1.1f}}},
    {.id = "glasses_cinema", .propSub = PropSlot::glasses, .properties = {{.y = -16, .scaleAlone = 1.1f}}},
    {.id = "goggles", .propSub = PropSlot::glasses, .properties = {{.y = -14, .scaleAlone = 1.1f}}},
    {.id = "monocle", .propSub = PropSlot::glasses, .properties = {{.x = 48, .y = -1, .scaleAlone = 1.85f}}},
    {.id = "hero_mask", .propSub = PropSlot::glasses, .properties = {{.x = 16, .y = -20, .scaleAlone = 0.9f}}},
    {.id = "beard_black", .propSub = PropSlot::nose, .properties = {{.y = 52, .scaleAlone = 1.25f}}},
    {.id = "beard_white", .propSub = PropSlot::nose, .properties = {{.y = 48, .scaleAlone = 1.05f}}},
    {.id = "moustache_bushy", .propSub = PropSlot::nose, .properties = {{.y = 21, .scaleAlone = 1.7f}}},
    {.id = "nose_pig", .propSub = PropSlot::nose, .properties = {{.y = 12, .scaleAlone = 2}}},
    {.id = "nose_cat", .propSub = PropSlot::nose, .properties = {{.y = 22, .scaleAlone = 1.2f}}},
    {.id = "nose_carrot", .propSub = PropSlot::nose, .properties = {{.x = 28, .y = 12, .scaleAlone = 2}}},
    {.id = "nose_trunk", .propSub = PropSlot::nose, .properties = {{.x = 35, .y = -2, .scaleAlone = 1.9f}}},
    {.id = "nose_butterfly", .propSub = PropSlot::nose, .properties = {{.y = 12, .scaleAlone = 2}}},
    {.id = "fangs", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.2f}}, .traits = kToothy},
    {.id = "braces", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.2f}}},
    {.id = "duck_bill", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 1.9f}}, .traits = kBill},
    {.id = "bubble_gum", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 1.9f}}, .traits = kBubble},
    {.id = "dummy", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2}}, .traits = kHeld},
    {.id = "party_blower",
     .propSub = PropSlot::mouth,
     .properties = {{.y = -6, .xAlone = -50, .scaleAlone = 1.6f}},
     .traits = kHeld},
};

}  // namespace

// The entries and the shape lists that their traits point to both have static storage, which lets
// the mouth catalogue copy entries without the copies losing their lists.
std::span<const BodyPartEntry> propsTable() { return kProps; }

}  // namespace wz
