#pragma once

#include <string>
#include <vector>

#include "bake/sounds/mastering.h"

namespace wz::bake {

struct Note {
  double start = 0;  // seconds
  double end = 0;
  int key = 0;       // MIDI
  float stress = 0;  // 1 on a bar's first beat, less on other beats, least between them
};

struct Player {
  std::string name;
  int program = 1;  // General MIDI, from 1
  bool isDrums = false;
  float level = 0;     // decibels beside the other players, however loud the instrument itself is
  float pan = 0;       // -1 is left
  int lowest = 55;     // the MIDI key from which chord tones count
  float hold = 0.95f;  // fraction of its written length for which a note sounds
  std::vector<Note> notes = {};
};

struct Score {
  std::vector<Player> players;
  Mastering mastering{.loudness = -26, .room = 0.35f, .tail = 1.8f};
};

// Reads a `.score` file; docs/assets.md describes the language. Throws, with the line, at a mistake.
Score parseScore(const std::string& text);

}  // namespace wz::bake
