/*
 * Turns a broken bottle into loose pieces of glass that fly apart, fade and delete themselves. A
 * fixed table gives each piece its picture, offset and outline, all measured from the bottle's
 * origin. `releaseShards` builds a group with a body for each entry and gives it a random push.
 * After that the physics moves the piece and a fade ends it, so the caller has nothing to keep or
 * clean up.
 */
#include "elements/potion/potionShards.h"

#include <vector>

#include "elements/potion/b_potionSprite.h"
#include "foundation/common/numbers.h"
#include "foundation/common/phBody.h"
#include "foundation/common/transitions.h"
#include "runtime/display/group.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr float kDensity = 0.01f;  // too light to push anything
constexpr float kFriction = 0.5f;
// Follows a delay of 400 to 600 ms, so a piece lasts 980 ms at most.
constexpr Ms kFadeTime = 380ms;

// In the bottle's coordinates.
struct Shard {
  const char* frame;
  Vec2 pictureAt;
  Outline outline;
};

std::vector<Shard> shards() {
  return {{"glass1", {18, -62}, {{-37, -46}, {-37, -103}, {38, -103}, {66, -23}}},
          {"glass2", {-37, -25}, {{-53, -58}, {10, -46}, {-19, 3}, {-76, -5}}},
          {"glass3", {30, -3}, {{53, 47}, {-16, -3}, {-11, -48}, {52, -34}, {92, 14}}},
          {"glass5", {-37, 33}, {{-79, 45}, {-20, -21}, {11, 19}, {-50, 90}}},
          {"glass6", {-19, 68}, {{-54, 87}, {-33, 34}, {7, 34}, {7, 119}}},
          {"glass7", {35, 57}, {{80, 29}, {64, 85}, {11, 110}, {-14, 81}, {3, 10}}}};
}

}  // namespace

void releaseShards(Group& layer, Vec2 position, float rotation) {
  Random& random = layer.runtime().random();
  for (const Shard& shard : shards()) {
    Group& piece = layer.add<Group>();
    // Only the picture is offset. The groups share the bottle's origin and rotation, so at first
    // the pieces fit together as the bottle did.
    b_potionSprite.createSingleObj(piece, shard.frame).setPosition(shard.pictureAt);
    piece.setPosition(position);
    piece.setRotation(rotation);
    // The filter keeps pieces from hitting one another, as they start out side by side.
    Body& body = addPhBody({.obj = piece,
                            .bodyShape = shard.outline,
                            .filter = filterPotionPieces,
                            .density = kDensity,
                            .friction = kFriction,
                            .fixRot = false});
    const float sideways = random.between(300, 800);
    // Either side is equally likely, and the negative y sends each piece upward.
    body.setLinearVelocity({random.oneIn(2) ? -sideways : sideways, -random.between(100, 700)});
    gradualAlpha({.obj = piece, .v1 = 0, .dur = kFadeTime, .del = randRange(random, 400ms, 600ms), .func = [&piece] {
                    piece.remove();
                  }});
  }
}

}  // namespace wz
