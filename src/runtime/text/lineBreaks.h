#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace wz {

// Bytes [begin, end) of a UTF-8 text.
struct ByteRange {
  std::size_t begin = 0, end = 0;
  bool operator==(const ByteRange&) const = default;
};

// The words that a line must not break inside, on top of the rules that every text follows (no line starts with
// closing punctuation or ends with opening). Latin, Cyrillic and Devanagari words are kept whole anyway. Among Korean
// and Japanese, Chinese characters, where those rules would break between any two letters:
// - Korean, and Japanese that puts spaces between its words (as children's texts do), breaks only at spaces and after
//   a full-width comma, full stop, exclamation or question mark;
// - other Japanese breaks between phrases: before a kanji or a katakana (or the polite お or ご before a kanji) that
//   follows a hiragana, and never between a closing bracket and the particle after it;
// - Chinese breaks between the words of a dictionary.
// A word wider than the line stays whole and sticks out, so that fitting the text shrinks it.
std::vector<ByteRange> wordsToKeepWhole(std::string_view text);

// The bytes before which a line may start, by the same rules, for whoever breaks lines without Pango. Empty for a
// text that is not UTF-8.
std::vector<std::size_t> lineBreaks(std::string_view text);

}  // namespace wz
