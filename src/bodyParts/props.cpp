#include "bodyParts/tables.h"

namespace wz {
namespace {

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

constexpr BodyPartEntry kProps[] = {
    // Owned from the start.
    {.id = "glasses_round", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "glasses_heart", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "eye_patch", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "nose_clown", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "moustache_curly", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "buck_teeth", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.4f}}, .traits = kToothy},
    {.id = "lipstick",
     .propSub = PropSlot::mouth,
     .properties = {{.y = -6, .scaleAlone = 2.4f}},
     .traits = {.lips = {.maxScX = 1.6f, .maxScY = 1.6f}}},
    // Won as gifts.
    {.id = "glasses_sun", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "glasses_star", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "glasses_cat", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "glasses_flower", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "glasses_cinema", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "goggles", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "monocle", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "hero_mask", .propSub = PropSlot::glasses, .properties = {{.y = -16}}},
    {.id = "beard_black", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "beard_white", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "moustache_bushy", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "nose_pig", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "nose_cat", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "nose_carrot", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "nose_trunk", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "nose_butterfly", .propSub = PropSlot::nose, .properties = {{.y = -16}}},
    {.id = "fangs", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.4f}}, .traits = kToothy},
    {.id = "braces", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.4f}}},
    {.id = "duck_bill", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 1.9f}}, .traits = kBill},
    {.id = "bubble_gum", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2.1f}}, .traits = kBubble},
    {.id = "dummy", .propSub = PropSlot::mouth, .properties = {{.y = -6, .scaleAlone = 2}}, .traits = kHeld},
    {.id = "party_blower",
     .propSub = PropSlot::mouth,
     .properties = {{.y = -6, .xAlone = -50, .scaleAlone = 1.6f}},
     .traits = kHeld},
};

}  // namespace

std::span<const BodyPartEntry> propsTable() { return kProps; }

}  // namespace wz
