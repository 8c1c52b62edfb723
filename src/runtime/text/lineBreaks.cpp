/*
 * Finds the byte offsets at which a line may be broken: Pango proposes them, and those inside a
 * word to keep whole are dropped. How words are found depends on the letters present. Hangul, or
 * kana written with spaces, is split at spaces and clause marks; other kana is split into phrases
 * by kinds of letters; Han without either goes to ICU's dictionary; any other text is left to
 * Pango alone.
 */
#include "runtime/text/lineBreaks.h"

#include <pango/pango.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace wz {
namespace {

// One code point and its bytes, `end` being the first byte after it. In "aお" the second letter has
// the bytes from 1 up to 4.
struct Letter {
  std::size_t begin, end;  // bytes
  UChar32 code;
};

std::vector<Letter> lettersOf(std::string_view text) {
  std::vector<Letter> letters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t begin = at;
    UChar32 code = 0;
    // Moves `at` past the code point. Malformed bytes give a negative code, which lies in none of
    // the ranges below.
    U8_NEXT(bytes, at, length, code);
    letters.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(at), code});
  }
  return letters;
}

bool within(UChar32 code, UChar32 first, UChar32 last) { return code >= first && code <= last; }

bool isHangul(UChar32 c) {
  return within(c, 0x1100, 0x11ff) || within(c, 0x3130, 0x318f) || within(c, 0xa960, 0xa97f) ||
         within(c, 0xac00, 0xd7ff);
}
bool isHiragana(UChar32 c) { return within(c, 0x3041, 0x309f); }
// With the long vowel mark, but not the middle dot, which is punctuation.
bool isKatakana(UChar32 c) {
  return (within(c, 0x30a0, 0x30ff) && c != 0x30fb) || within(c, 0x31f0, 0x31ff) || within(c, 0xff66, 0xff9f);
}
bool isKana(UChar32 c) { return isHiragana(c) || isKatakana(c); }
// With the repetition mark 々 and the zero 〇.
bool isHan(UChar32 c) {
  return within(c, 0x3400, 0x4dbf) || within(c, 0x4e00, 0x9fff) || within(c, 0xf900, 0xfaff) ||
         within(c, 0x20000, 0x3ffff) || c == 0x3005 || c == 0x3007;
}
bool isJapaneseLetter(UChar32 c) { return isKana(c) || isHan(c); }
bool isCjkPunctuation(UChar32 c) { return within(c, 0x3000, 0x303f) || within(c, 0xff00, 0xffef); }
bool isSpace(UChar32 c) { return u_isUWhiteSpace(c); }
// Goes by Unicode category, so that 」 and ” both count.
bool isClosing(UChar32 c) {
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return type == U_END_PUNCTUATION || type == U_FINAL_PUNCTUATION;
}
// 、。，．：；！？
bool endsClause(UChar32 c) {
  return c == 0x3001 || c == 0x3002 || c == 0xff0c || c == 0xff0e || c == 0xff1a || c == 0xff1b || c == 0xff01 ||
         c == 0xff1f;
}

bool any(const std::vector<Letter>& letters, bool (*test)(UChar32)) {
  return std::any_of(letters.begin(), letters.end(), [&](const Letter& letter) { return test(letter.code); });
}

// A space between two kana or kanji, or their punctuation. The spaces round a Latin name ("Wuzzlet が") are only
// its own, and a line feed parts paragraphs, not words.
bool spacesItsWords(const std::vector<Letter>& letters) {
  const auto isEastAsian = [](UChar32 c) { return isJapaneseLetter(c) || isCjkPunctuation(c); };
  // Both neighbours are needed, so the first and last letters are left out; `i + 1` on the left
  // also keeps an empty text from wrapping below zero.
  for (std::size_t i = 1; i + 1 < letters.size(); ++i) {
    if (u_isblank(letters[i].code) && isEastAsian(letters[i - 1].code) && isEastAsian(letters[i + 1].code)) return true;
  }
  return false;
}

// The runs of letters where `joined(i)` holds between letters i and i + 1, where they are longer than one letter.
template <class Joined>
std::vector<ByteRange> runs(const std::vector<Letter>& letters, Joined joined) {
  std::vector<ByteRange> words;
  for (std::size_t first = 0; first < letters.size();) {
    std::size_t last = first;
    while (last + 1 < letters.size() && joined(last)) ++last;
    // A single letter has no inside to protect. If only the pairs 0-1 and 1-2 of five letters are
    // joined, the result is one range over the first three.
    if (last > first) words.push_back({letters[first].begin, letters[last].end});
    first = last + 1;
  }
  return words;
}

std::vector<ByteRange> wordsOfDictionary(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, UText* (*)(UText*)> utf8(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), utext_close);
  std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> words(ubrk_open(UBRK_WORD, "zh", nullptr, 0, &status),
                                                                   ubrk_close);
  ubrk_setUText(words.get(), utf8.get(), &status);
  // ICU functions do nothing once `status` holds an error, so one test covers all three calls.
  if (U_FAILURE(status)) return {};

  // The iterator counts in the bytes of the UTF-8 text.
  std::vector<ByteRange> found;
  for (int32_t begin = ubrk_first(words.get()), end = ubrk_next(words.get()); end != UBRK_DONE;
       begin = end, end = ubrk_next(words.get())) {
    // Lower values mark spaces, punctuation, numbers and words in letters or kana, which need no
    // range here.
    if (ubrk_getRuleStatus(words.get()) >= UBRK_WORD_IDEO)
      found.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(end)});
  }
  return found;
}

}  // namespace

std::vector<ByteRange> wordsToKeepWhole(std::string_view text) {
  const std::vector<Letter> letters = lettersOf(text);
  const bool kana = any(letters, isKana);
  // Zero beyond the end is no letter of any kind tested here; `polite(i + 1)` looks two letters
  // ahead and needs this at the end of the text.
  const auto code = [&](std::size_t i) { return i < letters.size() ? letters[i].code : 0; };
  if (any(letters, isHangul) || (kana && spacesItsWords(letters))) {
    // A clause mark stays with the word before it and ends it even without a space: "가나，다라" gives
    // "가나，" and "다라".
    return runs(letters,
                [&](std::size_t i) { return !isSpace(code(i)) && !isSpace(code(i + 1)) && !endsClause(code(i)); });
  }
  if (kana) {
    // A phrase starts with a kanji or katakana, or with the polite お or ご before a kanji.
    const auto polite = [&](std::size_t i) { return (code(i) == U'お' || code(i) == U'ご') && isHan(code(i + 1)); };
    const auto startsPhrase = [&](std::size_t i) { return isHan(code(i)) || isKatakana(code(i)) || polite(i); };
    // A new phrase begins where hiragana is followed by the start of one: "私は本を読む" gives "私は",
    // "本を" and "読む". The polite letter is exempt, so "熱いお茶" parts before お and not after it.
    return runs(letters, [&](std::size_t i) {
      return (isJapaneseLetter(code(i)) || isClosing(code(i))) && isJapaneseLetter(code(i + 1)) &&
             !(isHiragana(code(i)) && !polite(i) && startsPhrase(i + 1));
    });
  }
  if (any(letters, isHan)) return wordsOfDictionary(text);
  return {};
}

std::vector<std::size_t> lineBreaks(std::string_view text) {
  // Pango requires valid UTF-8, and only then is there one `Letter` for each character that it
  // counts.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return {};
  const std::vector<Letter> letters = lettersOf(text);
  // Pango describes the positions between characters, including both ends, hence one more than
  // there are letters.
  std::vector<PangoLogAttr> rules(letters.size() + 1);
  pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(), rules.data(),
                      static_cast<int>(rules.size()));
  const std::vector<ByteRange> whole = wordsToKeepWhole(text);
  std::vector<std::size_t> breaks;
  auto word = whole.begin();
  for (std::size_t i = 1; i < letters.size(); ++i) {
    const std::size_t at = letters[i].begin;
    while (word != whole.end() && word->end <= at) ++word;
    // The ranges come in ascending order, so `word` only moves forward. A word of the bytes 3 to 9
    // forbids a break at 6 but allows one at 3 or 9.
    const bool inside = word != whole.end() && word->begin < at;
    if (rules[i].is_line_break && !inside) breaks.push_back(at);
  }
  return breaks;
}

}  // namespace wz
