/*
 * Draws particles that are worked out afresh at each painting from a seed and an age, with nothing
 * stored for any of them. start() and stop() only open and close runs, which hold a time span and
 * a seed. paintRun() finds the particle numbers that can be alive, and paintParticle() seeds a
 * generator for each. The random draws must keep their order and not depend on the age, or a
 * particle would change its look in flight.
 */
#include "runtime/display/emitter.h"

#include "runtime/display/artLibrary.h"
#include "runtime/display/emitterDescription.h"
#include "runtime/render/painter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Large and odd: they keep apart the random numbers of different runs, and of the particles of one run.
constexpr std::uint64_t kRunSpacing = 0xd1342543de82ef95;
constexpr std::uint64_t kParticleSpacing = 0xaf251af3b0f025b5;

// Reads a curve of evenly spaced values at `t`, from 0 to 1.
float along(const std::vector<float>& curve, float t) {
  // The curve needs at least one value. With 0, 1, 1, 0 and t = 0.25, place is 0.75 and so is the
  // answer; at t = 1 the min keeps the second index inside the list.
  const float place = t * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

float pick(Random& random, EmitterDescription::Range range) { return random.between(range.least, range.most); }

Vec2 placeAt(float age, const EmitterDescription& description, Random& random) {
  const Vec2 birthplace = Bounds::around({}, description.area).pointAt({random.fraction(), random.fraction()});
  const float angle = toRadians(pick(random, description.angle));
  const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(random, description.speed);
  // The age, shortened by drag: with drag 2, one second counts as 0.43, and the total stays below
  // 1 / drag = 0.5. A drag of 0 would divide by 0, so it takes the plain age.
  const float coasted = description.drag > 0 ? (1 - std::exp(-description.drag * age)) / description.drag : age;

  const float swayStart = random.fraction();
  const float swings = swayStart + age / pick(random, description.swayPeriod);
  const Vec2 sway{std::sin(2 * kPi * swings) * pick(random, description.sway), 0};
  return birthplace + velocity * coasted + description.gravity * (age * age / 2) + sway;
}

}  // namespace

Emitter::Emitter(Spawn spawn, std::string_view path)
    : DisplayObject(spawn), description_(runtime().art().emitter(path)) {
  setBlend(description_->blend);
  start();
}

void Emitter::start() {
  if (isEmitting()) return;
  const float longestLife = description_->life.most;
  // Prewarming dates the first run back by the longest life, so the air is already full. runs_
  // must be tested before the erasing below, which could empty it and make a restart look like the
  // first.
  const double start = now() - (description_->prewarm && runs_.empty() ? longestLife : 0);
  std::erase_if(runs_, [&](const Run& run) { return run.end + longestLife < now(); });
  // Without a rate the run ends as it starts, so isEmitting() is false at once and the next
  // start() can fire another burst.
  const double end = now() + (description_->rate > 0 ? description_->duration : 0);
  runs_.push_back({start, end, runtime().art().nextParticleSeed() * kRunSpacing});
}

void Emitter::stop() {
  if (isEmitting()) runs_.back().end = now();
}

bool Emitter::isEmitting() const { return !runs_.empty() && now() < runs_.back().end; }

double Emitter::now() const { return static_cast<double>(runtime().tickCount()) / kTicksPerSecond; }

void Emitter::paint(Painter& painter) const {
  if (!painter.canShow(Bounds{}.grownBy(description_->reach()))) return;
  for (const Run& run : runs_) paintRun(painter, run);
}

void Emitter::paintRun(Painter& painter, const Run& run) const {
  const double elapsed = painter.seconds() - run.start;
  if (elapsed < 0) return;
  // The burst's particles have the numbers below 0; the others are born one after another from 0 on.
  for (std::int64_t number = -description_->burst; number < 0; ++number) {
    paintParticle(painter, run.seed + number * kParticleSpacing, static_cast<float>(elapsed));
  }
  // Particle n is born n / rate seconds into the run. With rate 10, longest life 2 and a run of 3
  // seconds, at 4 seconds 30 are born and those below 20 are dead, so 20 to 29 are tried. A rate
  // of 0 skips the loop and its division.
  const double rate = description_->rate;
  const double born = std::min(elapsed, run.end - run.start) * rate;
  const auto oldestAlive = static_cast<std::int64_t>(std::max(elapsed - description_->life.most, 0.) * rate);
  for (std::int64_t number = oldestAlive; static_cast<double>(number) < born; ++number) {
    const auto age = static_cast<float>(elapsed - static_cast<double>(number) / rate);
    paintParticle(painter, run.seed + number * kParticleSpacing, age);
  }
}

void Emitter::paintParticle(Painter& painter, std::uint64_t seed, float age) const {
  const EmitterDescription& description = *description_;
  Random random(seed);
  // Rounding can put a newborn's age just below 0, which along() could not read.
  const float lived = std::max(age, 0.f) / pick(random, description.life);
  const PicturePtr picture = random.pick(description.images).value_or(nullptr);
  if (lived >= 1 || !picture || !picture->texture) return;

  const Vec2 position = placeAt(age, description, random);
  const float widthAtBirth = pick(random, description.size);
  // A picture 64 wide, with a birth width of 32 and a growth of 2, has a scale of 0.5 * 1.5 = 0.75
  // halfway through its life.
  const float scale = widthAtBirth / picture->size.x * std::lerp(1.f, pick(random, description.growth), lived);
  const float turnAtBirth = pick(random, description.rotation);
  const float rotation = turnAtBirth + pick(random, description.spin) * age;
  Color tint = random.pick(description.tints).value_or(Color{});
  tint.a = along(description.alpha, lived);
  painter.quad(picture->texture.get(), Bounds::around({}, picture->size), picture->uv, tint,
               Affine::of({position, {scale, scale}, rotation}));
}

}  // namespace wz
