/*
 * Turns the JSON text of an emitter into an EmitterDescription and works out how far its particles
 * can fly. parse() starts from the defaults and has a KeyReader take one key after another out of
 * the parsed object, converting each to its field. Only then does it look for leftover keys and
 * for values that the drawing could not use.
 */
#include "runtime/display/emitterDescription.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/display/artLibrary.h"

namespace wz {
namespace {

using Json = nlohmann::json;
using Range = EmitterDescription::Range;

constexpr float kSecondsPerMs = 0.001f;

void require(bool condition, const std::string& fault) {
  if (!condition) throw std::invalid_argument(fault);
}

Vec2 readPair(const Json& value) { return {value.at(0), value.at(1)}; }

// A single number gives a range with equal ends. Two may come in either order: [900, 600] in
// milliseconds becomes 0.6 to 0.9, so least does not exceed most.
Range readRange(const Json& value, float unit = 1) {
  const Vec2 ends = (value.is_array() ? readPair(value) : Vec2{value, value}) * unit;
  return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Blend readBlend(const Json& value) {
  require(value == "add" || value == "normal", "unknown blend " + value.dump());
  return value == "add" ? kBlendAdd : kBlendNormal;
}

std::vector<Color> readTints(const Json& value) {
  std::vector<Color> tints;
  // Only three numbers are read, as paintParticle() takes the alpha from its own curve.
  for (const Json& tint : value) tints.push_back({tint.at(0), tint.at(1), tint.at(2)});
  return tints;
}

// Takes each key out of the file as it is read, so that what is left over is a misspelling.
class KeyReader {
 public:
  explicit KeyReader(Json file) : file_(std::move(file)) { require(file_.is_object(), "it is not a JSON object"); }

  template <class T, class Convert>
  void read(const char* key, T& field, Convert convert) {
    // A missing key leaves the field at its default, and erasing it does nothing.
    if (file_.contains(key)) field = convert(file_[key]);
    file_.erase(key);
  }

  template <class T>
  void read(const char* key, T& field) {
    read(key, field, [](const Json& value) { return value.get<T>(); });
  }
  // C++ prefers a plain function to a template on an equal match, so pairs and ranges come to
  // these two.
  void read(const char* key, Vec2& field) { read(key, field, readPair); }
  void read(const char* key, Range& field) {
    read(key, field, [](const Json& value) { return readRange(value); });
  }

  void requireAllRead() const {
    if (!file_.empty()) throw std::invalid_argument("unknown key " + file_.begin().key());
  }

 private:
  Json file_;
};

}  // namespace

EmitterDescription EmitterDescription::parse(std::string_view json, ArtLibrary& art) {
  const auto readTimes = [](const Json& value) { return readRange(value, kSecondsPerMs); };
  const auto readImages = [&](const Json& value) {
    std::vector<PicturePtr> images;
    // The JSON library walks a lone string as a list of one, so a single path works as well as a
    // list.
    for (const Json& path : value) images.push_back(art.picture(path.get<std::string>()));
    return images;
  };

  EmitterDescription result;
  KeyReader file(Json::parse(json));
  file.read("image", result.images, readImages);
  file.read("blend", result.blend, readBlend);
  file.read("rate", result.rate);
  file.read("burst", result.burst);
  file.read("duration", result.duration, [](const Json& value) { return value.get<float>() * kSecondsPerMs; });
  file.read("prewarm", result.prewarm);
  file.read("life", result.life, readTimes);
  file.read("area", result.area);
  file.read("angle", result.angle);
  file.read("speed", result.speed);
  file.read("gravity", result.gravity);
  file.read("drag", result.drag);
  file.read("sway", result.sway);
  file.read("swayPeriod", result.swayPeriod, readTimes);
  file.read("size", result.size);
  file.read("growth", result.growth);
  file.read("rotation", result.rotation);
  file.read("spin", result.spin);
  file.read("tints", result.tints, readTints);
  file.read("alpha", result.alpha);
  file.requireAllRead();

  require(!result.images.empty() && !result.tints.empty() && !result.alpha.empty(),
          "it needs an image, and no list may be empty");
  // The drawing divides by both. Testing the lower ends is enough, since readRange() sorts them.
  require(result.life.least > 0 && result.swayPeriod.least > 0, "life and swayPeriod must be above 0");
  return result;
}

float EmitterDescription::reach() const {
  const auto largest = [](Range range) { return std::max(std::abs(range.least), std::abs(range.most)); };
  // Drag is left out, since it only shortens the flight. Speed 100, life 2 and gravity 50 give 200
  // + 100 = 300.
  const float flight = largest(speed) * life.most + gravity.length() * life.most * life.most / 2;
  // The area is centred on the emitter, so half its diagonal counts. Twice the width leaves room
  // for turned corners, and a growth below 1 counts as 1 because such a particle is largest at
  // birth.
  return area.length() / 2 + flight + largest(sway) + 2 * largest(size) * std::max(growth.most, 1.f);
}

}  // namespace wz
