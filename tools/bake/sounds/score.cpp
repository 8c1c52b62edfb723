/*
 * Reads a song's text into players with timed notes. Chords and lines are stored under their names
 * with one entry for each step, and `play` lays lines over a row of chords to make notes. Bars are
 * checked against the beats and steps set so far, so `song` has to come before the chords and
 * lines that depend on it. Players, chords and lines must likewise exist before a `play` names
 * them. Successive plays follow one another through a running count of steps.
 */
#include "bake/sounds/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

#include "bake/sounds/chord.h"

namespace wz::bake {
namespace {

using Words = std::vector<std::string>;

// The words after a line's name, bar by bar.
std::vector<Words> barsOf(const Statement& statement) {
  // Starts with one bar, so text without a `|` is a single bar. A `|` at either end leaves an
  // empty bar, which both chords and lines refuse.
  std::vector<Words> bars(1);
  for (const std::string& word : std::span(statement.words).subspan(1)) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  return bars;
}

bool isChordTones(const std::string& word) { return std::all_of(word.begin(), word.end(), Chord::isTone); }

int keyOf(const std::string& name) {
  const std::optional<int> key = parseKey(name);
  if (!key) throwUnknown("note", name);
  return *key;
}

int wholeNumber(const std::string& text, float min, float max) { return static_cast<int>(parseNumber(text, min, max)); }

// Returns a reference into the map; an unknown name throws, with `what` naming the kind of thing
// sought.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& map, const std::string& name, const char* what) {
  if (!map.contains(name)) throwUnknown(what, name);
  return map.at(name);
}

class ScoreReader {
 public:
  void read(const Statement& statement) {
    const std::string& verb = statement.verb;
    if (verb == "song") return readSong(statement);
    if (verb == "player") return readPlayer(statement);
    if (verb == "chords") return readChords(statement);
    if (verb == "line") return readLine(statement);
    if (verb == "play") return play(statement);
    throwUnknown("word", verb);
  }

  Score finish() {
    // The loop lasts as long as the steps played, not until the last note ends, so rests at the
    // end count.
    if (loops_) score_.mastering.loop = static_cast<float>(timeOf(stepsPlayed_));
    // Moves the score out, so the reader is spent afterwards.
    return std::move(score_);
  }

 private:
  size_t stepsInBar() const { return beats_ * steps_; }

  // Odd steps are delayed by the swing: at tempo 100 with two steps a beat, step 3 with a swing of
  // 0.25 falls at 3.25 * 0.3 = 0.975 s. Time is counted from step 0 at the present tempo, so the
  // tempo has to be settled before the first `play`.
  double timeOf(size_t step) const { return (step + (step % 2 ? swing_ : 0)) * 60.0 / tempo_ / steps_; }

  void readSong(const Statement& statement) {
    for (const std::string& word : statement.words) {
      if (word != "loops") throwUnknown("word", word);
      loops_ = true;
    }
    for (const auto& setting : statement.settings) {
      const auto& [name, value] = setting;
      if (name == "tempo") {
        tempo_ = parseNumber(value, 20, 300);
      } else if (name == "beats") {
        beats_ = wholeNumber(value, 1, 12);
      } else if (name == "steps") {
        steps_ = wholeNumber(value, 1, 8);
      } else if (name == "swing") {
        swing_ = parseNumber(value, 0, 0.5f);
      } else {
        score_.mastering.set(setting);
      }
    }
  }

  void readPlayer(const Statement& statement) {
    Player player{.name = statement.word(0), .isDrums = statement.word(1) == "drums"};
    // Drums have no program number to parse; the second word is a number for everyone else.
    if (!player.isDrums) player.program = wholeNumber(statement.word(1), 1, 128);
    for (const auto& [name, value] : statement.settings) {
      if (name == "level") {
        player.level = parseNumber(value, -40, 10);
      } else if (name == "pan") {
        player.pan = parseNumber(value, -1, 1);
      } else if (name == "low") {
        player.lowest = keyOf(value);
      } else if (name == "hold") {
        player.hold = parseNumber(value, 0.1f, 8);
      } else {
        throwUnknown("setting", name);
      }
    }
    score_.players.push_back(std::move(player));
  }

  void readChords(const Statement& statement) {
    // A second statement with the same name continues the first rather than replacing it. Lines
    // work the same way.
    std::vector<Chord>& chords = chords_[statement.word(0)];
    for (const Words& bar : barsOf(statement)) {
      // Two chords in a bar of eight steps get four each; three are refused. The test for an empty
      // bar comes first, or the remainder would divide by zero.
      if (bar.empty() || stepsInBar() % bar.size() != 0) throw std::runtime_error("chords must share a bar evenly");
      for (const std::string& name : bar) chords.insert(chords.end(), stepsInBar() / bar.size(), Chord::parse(name));
    }
  }

  void readLine(const Statement& statement) {
    Words& line = lines_[statement.word(0)];
    for (const Words& bar : barsOf(statement)) {
      if (bar.size() != stepsInBar()) {
        // The bar number follows from the steps stored so far, including those of earlier
        // statements: 16 steps at 8 a bar make this bar 3.
        throw std::runtime_error(
            fmt::format("bar {} has {} steps, not {}", line.size() / stepsInBar() + 1, bar.size(), stepsInBar()));
      }
      for (const std::string& word : bar) {
        // `-` holds the previous word and `.` is a rest. Checking here reports a bad word where it
        // is written, not where the line is played.
        if (word != "-" && word != "." && !isChordTones(word) && !parseKey(word)) throwUnknown("note", word);
        line.push_back(word);
      }
    }
  }

  void play(const Statement& statement) {
    const std::vector<Chord>& chords = lookUp(chords_, statement.word(0), "chords");
    for (const auto& [name, value] : statement.settings) {
      // Marks after a line's name move it by octaves: `bass,,` looks up `bass` and shifts it by
      // -24 semitones, `lead'` by 12.
      const size_t marks = value.find_last_not_of("',") + 1;
      const auto octaves = std::count(value.begin(), value.end(), '\'') - std::count(value.begin(), value.end(), ',');
      const Words& line = lookUp(lines_, value.substr(0, marks), "line");
      // A line shorter than the chords is repeated. It can't be empty here, since readLine stores
      // at least one full bar.
      if (chords.size() % line.size() != 0)
        throw std::runtime_error(value + " does not fit the chords a whole number of times");
      perform(playerCalled(name), line, chords, 12 * static_cast<int>(octaves));
    }
    // Counted after all the lines, so those of one `play` sound together and the next `play`
    // starts where the chords end.
    stepsPlayed_ += chords.size();
  }

  Player& playerCalled(const std::string& name) {
    for (Player& player : score_.players) {
      if (player.name == name) return player;
    }
    throwUnknown("player", name);
  }

  // Each round finds one stretch of steps, from `from` up to `to`, over which a word sounds, and
  // adds its notes.
  void perform(Player& player, const Words& line, const std::vector<Chord>& chords, int shift) const {
    // A rest to begin with, so a line that opens with `-` stays silent until its first word.
    std::string word = ".";
    for (size_t from = 0, to = 0; from < chords.size(); from = to) {
      // A `-` here means that a chord change cut the stretch short, so the old word is struck
      // again. Tones held for four steps over C C G G sound for two steps on C, then two on G.
      if (line[from % line.size()] != "-") word = line[from % line.size()];
      // Held chord tones are struck anew when the chord changes.
      const auto isHeld = [&] {
        // A fixed key or a rest is held across chord changes. The remainder lets a hold run on
        // from the end of a line into its repeat.
        return line[to % line.size()] == "-" && (!isChordTones(word) || chords[to] == chords[from]);
      };
      // Begins one step on, so each round moves ahead even when nothing is held.
      for (to = from + 1; to < chords.size() && isHeld();) ++to;

      if (isChordTones(word)) {
        // Each character is a tone of the chord, found from the player's lowest key; the octave
        // shift comes after.
        for (const char tone : word) addNote(player, chords[from].key(tone, player.lowest) + shift, from, to);
      } else if (word != ".") {
        addNote(player, keyOf(word) + shift, from, to);
      }
    }
  }

  void addNote(Player& player, int key, size_t from, size_t to) const {
    const double start = timeOf(stepsPlayed_ + from);
    // `hold` scales the written length: 0.5 turns 0.6 s into 0.3 s, and above 1 a note overlaps
    // what follows.
    const double end = start + (timeOf(stepsPlayed_ + to) - start) * player.hold;
    // Strongest on the first step of a bar, weaker on a beat, weakest between: with two steps a
    // beat, steps 0, 2 and 3 get 1, 0.6 and 0.2. Chords fill whole bars, so counting from the
    // start of this `play` keeps to the bar lines.
    const float stress = from % stepsInBar() == 0 ? 1 : from % steps_ == 0 ? 0.6f : 0.2f;
    player.notes.push_back({start, end, key, stress});
  }

  Score score_;
  double tempo_ = 100;  // beats a minute
  size_t beats_ = 4;    // in a bar
  size_t steps_ = 2;    // in a beat
  double swing_ = 0;    // fraction of a step by which every second one is late
  bool loops_ = false;
  size_t stepsPlayed_ = 0;
  std::map<std::string, std::vector<Chord>> chords_;  // one for each step
  std::map<std::string, Words> lines_;                // likewise
};

}  // namespace

Score parseScore(const std::string& text) {
  ScoreReader reader;
  readStatements(text, [&](const Statement& statement) { reader.read(statement); });
  return reader.finish();
}

}  // namespace wz::bake
