/*
 * Turns the text of a sound file into finished mono clips. Each statement sets defaults, begins a
 * sound or adds a layer to the latest sound, so their order matters. A layer is played into its
 * recipe's samples as soon as it is read, as a row of strokes whose settings are worked out one by
 * one. The layer's statement is kept too, so that a later sound can replay it with another shift.
 * Mastering waits until the whole text has been read.
 */
#include "bake/sounds/recipes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "bake/sounds/instruments.h"

namespace wz::bake {
namespace {

// Ties a setting's name to the stroke's member and the range its value is parsed with, so a plain
// setting needs a table row and no code.
template <class Value>
struct Field {
  std::string_view name;
  Value Stroke::*member;
  float min;
  float max;
};

constexpr std::array<Field<float>, 6> kNumbers{{{"len", &Stroke::len, 0.01f, 20},
                                                {"gain", &Stroke::gain, 0, 10},
                                                {"bright", &Stroke::bright, 0, 100},
                                                {"q", &Stroke::q, 0.3f, 200},
                                                {"size", &Stroke::size, 0.3f, 5},
                                                {"breath", &Stroke::breath, 0, 2}}};

constexpr std::array<Field<Contour>, 4> kContours{{{"shape", &Stroke::shape, 0, 1},
                                                   {"rate", &Stroke::rate, 0, 2000},
                                                   {"wobble", &Stroke::wobble, 0, 24},
                                                   {"flutter", &Stroke::flutter, 0, 1}}};

// Short names for common contours; other text passes through. The result may point into the
// argument, which has to outlive it.
std::string_view spelledOut(std::string_view shape) {
  if (shape == "hit") return "1>.3@.25>0";
  if (shape == "puff") return "0>1@.15>0";
  if (shape == "swell") return "0>1>0";
  return shape;
}

// A stroke and its place in a layer's row of strokes.
struct Beat {
  Stroke stroke;
  float start = 0;               // seconds; of the row
  std::optional<Contour> every;  // seconds to the next start, over the row; without it, `len` and then `gap`
  float gap = 0;
  Contour level = 1;  // over the row
  Contour rise = 0;   // semitones, over the row
  float scatter = 0;  // how far the time, level and pitch stray, 0 to 1

  // Takes one value, already picked from its list. The tables are tried first, then the settings
  // that need their own handling.
  void set(const std::string& name, const std::string& value) {
    for (const auto& field : kNumbers) {
      if (field.name != name) continue;
      stroke.*field.member = parseNumber(value, field.min, field.max);
      return;
    }
    for (const auto& field : kContours) {
      if (field.name != name) continue;
      stroke.*field.member = Contour::parse(spelledOut(value), field.min, field.max);
      return;
    }
    if (name == "pitch") {
      stroke.pitch = Contour::parsePitch(value);
    } else if (name == "say" && !value.empty()) {
      stroke.say = value;
    } else if (name == "at") {
      start = parseNumber(value, 0, 60);
    } else if (name == "every") {
      every = Contour::parse(value, 0, 10);
    } else if (name == "gap") {
      gap = parseNumber(value, 0, 10);
    } else if (name == "level") {
      level = Contour::parse(value, 0, 1);
    } else if (name == "rise") {
      rise = Contour::parse(value, -48, 48);
    } else if (name == "scatter") {
      scatter = parseNumber(value, 0, 1);
    } else if (name != "times") {
      // `times` is let through without effect, as strokeCount reads it. An empty `say` ends here
      // as well.
      throwUnknown("setting", name);
    }
  }
};

// An explicit `times` wins; otherwise the longest list decides. Three pitches with two gains make
// three strokes, and the third takes the first gain again.
size_t strokeCount(const Statement& layer) {
  size_t longestList = 1;
  for (const auto& [name, value] : layer.settings) {
    if (name == "times") return static_cast<size_t>(parseNumber(value, 1, 1000));
    longestList = std::max(longestList, split(value, ',').size());
  }
  return longestList;
}

// A setting with commas gives each stroke the next value, round and round.
Beat beatOf(const Statement& layer, size_t index) {
  Beat beat;
  for (const auto& [name, value] : layer.settings) {
    const std::vector<std::string> values = split(value, ',');
    beat.set(name, values[index % values.size()]);
  }
  return beat;
}

struct Recipe {
  std::string name;
  Mastering mastering;
  float shift = 0;  // semitones
  // Kept as statements rather than sound, since `like` has to play them anew at another pitch.
  std::vector<Statement> layers = {};
  Samples samples = {};

  void addLayer(const Statement& layer) {
    constexpr float kScatterSemitones = 7;
    const Instrument play = findInstrument(layer.verb);
    if (!layer.words.empty()) throwUnknown("word", layer.words.front());
    // Name and layer number go into the dice, so two layers of a sound don't stray in step.
    Dice dice(name + std::to_string(layers.size()));
    const size_t count = strokeCount(layer);
    float time = 0;
    for (size_t i = 0; i < count; ++i) {
      Beat beat = beatOf(layer, i);
      // Runs from 0 to 1 over the row: five strokes lie at 0, 0.25, 0.5, 0.75 and 1. The lower
      // bound of 1 avoids dividing by zero for a single stroke.
      const float along = static_cast<float>(i) / std::max<size_t>(1, count - 1);
      const float step = beat.every ? beat.every->at(along) : beat.stroke.len + beat.gap;
      // The first stroke stays on time, so the layer begins where `at` puts it. Lateness isn't
      // added to `time`, so it doesn't build up along the row.
      const float late = i == 0 ? 0 : beat.scatter * step * std::abs(dice.roll());
      // Scatter can only soften a stroke: a roll of 1 at full scatter leaves 0.3 of its gain.
      const float gain = beat.stroke.gain * beat.level.at(along) * (1 - 0.7f * beat.scatter * std::abs(dice.roll()));
      // Pitch strays both ways, unlike time and level. The instrument then draws from the same
      // dice, so changing the order or number of rolls changes the sound of scattered strokes.
      beat.stroke.shift = shift + beat.rise.at(along) + beat.scatter * kScatterSemitones * dice.roll();
      mixInto(samples, play(beat.stroke, dice), samplesIn(beat.start + time + late), gain);
      time += step;
    }
    // Added last because the dice above are numbered by the layers already there.
    layers.push_back(layer);
  }
};

class RecipeBook {
 public:
  void read(const Statement& statement) {
    if (statement.verb == "defaults") {
      // Sounds copy the defaults when they begin, so a change here reaches later sounds but not
      // earlier ones.
      for (const auto& setting : statement.settings) defaults_.set(setting);
    } else if (statement.verb == "sound") {
      begin(statement);
    } else if (recipes_.empty()) {
      throw std::runtime_error("a layer before the first sound");
    } else {
      recipes_.back().addLayer(statement);
    }
  }

  std::vector<Clip> clips() const {
    std::vector<Clip> result;
    for (const Recipe& recipe : recipes_) {
      // Names are MP3 unless they say otherwise: `click` becomes `click.mp3`, while `click.wav`
      // stays. The samples are copied, because mastering changes the clip in place and the book is
      // const.
      result.push_back({recipe.name.ends_with(".wav") ? recipe.name : recipe.name + ".mp3", {recipe.samples}});
      master(result.back(), recipe.mastering);
    }
    return result;
  }

 private:
  void begin(const Statement& heading) {
    Recipe recipe{.name = heading.word(0), .mastering = defaults_};
    // Points into recipes_, so nothing may be added there until the model's layers have been
    // replayed.
    const Recipe* model = nullptr;
    for (const auto& setting : heading.settings) {
      if (setting.name == "like") {
        model = &find(setting.value);
      } else if (setting.name == "shift") {
        recipe.shift = parseNumber(setting.value, -48, 48);
      } else {
        recipe.mastering.set(setting);
      }
    }
    // Waits for all the settings, so `shift` counts even when written after `like`. Only layers
    // are taken over: the model's own shift and mastering are not.
    if (model) {
      for (const Statement& layer : model->layers) recipe.addLayer(layer);
    }
    recipes_.push_back(std::move(recipe));
  }

  // Finds sounds that were begun earlier in the text; the first of a repeated name is taken.
  const Recipe& find(const std::string& name) const {
    const auto found = std::find_if(recipes_.begin(), recipes_.end(), [&](const Recipe& r) { return r.name == name; });
    if (found == recipes_.end()) throwUnknown("sound", name);
    return *found;
  }

  Mastering defaults_;
  std::vector<Recipe> recipes_;
};

}  // namespace

std::vector<Clip> playRecipes(const std::string& text) {
  RecipeBook book;
  // Statements are played while being read, so a mistake in a layer surfaces at its own statement.
  readStatements(text, [&](const Statement& statement) { book.read(statement); });
  return book.clips();
}

}  // namespace wz::bake
