/*
 * Shrinks a text's font by 5% at a time until it fits its box.
 */
#include "foundation/common/fitText.h"

#include "runtime/text/text.h"

namespace wz {
namespace {

constexpr float kShrinkFactor = 0.95f;
constexpr float kSmallestFontSize = 8;

}  // namespace

Text& fitText(Text& text, TextBox box) {
  // The size is tested before the step, so 8.1 still shrinks, to about 7.7.
  while ((text.width() > box.width || text.height() > box.height || text.overflows()) &&
         text.fontSize() > kSmallestFontSize)
    text.setFontSize(text.fontSize() * kShrinkFactor);
  return text;
}

}  // namespace wz
