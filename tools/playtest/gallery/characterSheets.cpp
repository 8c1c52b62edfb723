/*
 * Fills contact sheets with characters and saves each sheet as a picture. Every draw function
 * begins a page, makes a Model in each cell and then saves the page, which runs the clock for
 * kPageTime. Expressions are not started at once but by timers, which go off during that run and
 * are set so that the picture falls at a chosen moment of the movement. All pages share one
 * ContactSheets, and beginning a page clears the one before, so each must be saved first.
 */
#include "playtest/gallery/characterSheets.h"

#include <cmath>

#include "characters/anims/characterAnims.h"
#include "characters/parts/charParts.h"
#include "foundation/common/objectTimers.h"

namespace wz {
namespace {

constexpr Bounds kBareExtent{-105, -100, 105, 110};
constexpr Bounds kDressedExtent{-130, -185, 130, 112};
constexpr Ms kPageTime = 3000ms;   // every picture is taken this long after its page was begun
constexpr Ms kSettleTime = 260ms;  // by then most expressions have their face

// The level character's picture and face, without its body in the physics.
class Model : public Group {
 public:
  Model(Spawn spawn, const CharData& charData)
      : Group(spawn), parts(add<CharParts>(charData, PartPurpose::playCharacter)), anims_(parts, nullptr) {
    anims_.be(Feeling::simple, {.mute = true});
  }

  // Starts the expression so that the picture catches it at that moment.
  void show(Feeling feeling, Ms moment = kSettleTime) {
    // Counts back from the picture: with the default moment of 260ms the timer goes off at 2740ms,
    // and the picture at 3000ms shows the face 260ms into its expression. This holds only if the
    // page is saved after exactly kPageTime, and moment must stay below that.
    startTimer(*this, kPageTime - moment, [this, feeling] { anims_.be(feeling, {.mute = true, .loopHead = false}); });
  }

  // Must stay declared before anims_, which is built from it: members are initialised in the order
  // of their declaration.
  CharParts& parts;

 private:
  CharacterAnims anims_;
};

// Changes one part of the simple character. A body, hair or hat replaces what was there, while a
// prop is added to the list; any other type leaves the character as it was.
CharData wearing(PartType type, std::string_view id) {
  CharData charData = getSimpleChar();
  if (type == PartType::bodies) charData.bodies = id;
  if (type == PartType::hair) charData.hair = id;
  if (type == PartType::hats) charData.hats = id;
  if (type == PartType::props) charData.props.emplace_back(id);
  return charData;
}

void drawFaces(ContactSheets& sheets) {
  sheets.beginPage(8, 5, kBareExtent);
  for (const Feeling feeling : allFeelings()) {
    auto& model = sheets.addCell(toString(feeling)).add<Model>(getSimpleChar());
    // The portal expression gets 520ms instead of 260ms, so its timer goes off at 2480ms.
    model.show(feeling, feeling == Feeling::outOfPortal ? 2 * kSettleTime : kSettleTime);
  }
  sheets.savePage("faces", kPageTime);
}

void drawMoments(ContactSheets& sheets) {
  using enum Feeling;
  constexpr int kMoments = 10;
  constexpr std::pair<Feeling, Ms> kSteps[] = {{crafty, 100ms}, {tasty, 66ms},     {silly, 166ms},  {cry, 166ms},
                                               {scared, 133ms}, {relieved, 100ms}, {trapped, 200ms}};
  sheets.beginPage(kMoments, std::size(kSteps), kBareExtent);
  for (const auto& [feeling, step] : kSteps) {
    // Counts from 1, so the first cell is already one step into the movement: crafty is shown at
    // 100ms, 200ms and so on up to 1000ms. The longest row, trapped, reaches 2000ms, which still
    // fits into kPageTime.
    for (int i = 1; i <= kMoments; ++i) {
      Group& cell = sheets.addCell(fmt::format("{} {}", toString(feeling), (i * step).count()));
      cell.add<Model>(wearing(PartType::bodies, "pink")).show(feeling, i * step);
    }
  }
  sheets.savePage("faces-moving", kPageTime);
}

void drawMouths(ContactSheets& sheets) {
  using enum Feeling;
  constexpr Feeling kFeelings[] = {simple,   happy,  superHappy, confident, crafty,  tasty, silly, surprised,
                                   relieved, scared, dizzy,      daaLine,   unhappy, sad,   cry};
  const std::span<const BodyPartEntry> mouths = partCatalogue(PartType::mouths);
  sheets.beginPage(std::size(kFeelings), static_cast<int>(mouths.size()), kBareExtent);
  // Cells are handed out in reading order, so the mouths must be the outer loop to get a row each,
  // with a column for each feeling.
  for (const BodyPartEntry& mouth : mouths) {
    for (const Feeling feeling : kFeelings) {
      // The first column is the simple face, and its caption names the mouth for the whole row.
      auto& model = sheets.addCell(feeling == simple ? mouth.id : toString(feeling)).add<Model>(getSimpleChar());
      model.parts.mouth.wear(mouth);
      model.show(feeling);
    }
  }
  sheets.savePage("mouths", kPageTime);
}

void drawWorn(ContactSheets& sheets, PartType type) {
  constexpr int kColumns = 12;
  const std::span<const BodyPartEntry> parts = partCatalogue(type);
  // Each part takes two cells, and a row that is only partly filled still counts: 13 parts need 26
  // cells, 26 / 12 is 2.17, so 3 rows. The float 2.f keeps the division from dropping the
  // remainder.
  sheets.beginPage(kColumns, static_cast<int>(std::ceil(2.f * parts.size() / kColumns)), kDressedExtent);
  for (const BodyPartEntry& part : parts) {
    // A mouth prop shows best at rest.
    sheets.addCell(part.id).add<Model>(wearing(type, part.id)).show(part.propSub ? Feeling::simple : Feeling::happy);
    sheets.addCell("rolled up").add<Model>(wearing(type, part.id)).parts.switchToRound();
  }
  sheets.savePage(fmt::format("worn-{}", partTypeName(type)), kPageTime);
}

// Parts meet in ways that nobody has drawn for.
void drawOutfits(ContactSheets& sheets) {
  constexpr int kColumns = 9;
  constexpr int kRows = 5;
  Random& random = sheets.runtime().random();
  const auto draw = [&random](PartType type) { return random.pick(partIds(type)); };
  sheets.beginPage(kColumns, kRows, kDressedExtent);
  for (int i = 0; i < kColumns * kRows; ++i) {
    // All the draws come from one generator, so adding, removing or reordering one changes the
    // outfits that follow. When nothing is picked, the body falls back to kDefaultBody and the
    // prop is left out.
    CharData outfit{.bodies = draw(PartType::bodies).value_or(std::string(kDefaultBody)), .hair = draw(PartType::hair)};
    if (const auto prop = draw(PartType::props)) outfit.props.push_back(*prop);
    if (random.oneIn(2)) outfit.hats = draw(PartType::hats);
    const Feeling feeling = random.pick(allFeelings()).value_or(Feeling::simple);
    sheets.addCell(toString(feeling)).add<Model>(outfit).show(feeling);
  }
  sheets.savePage("outfits", kPageTime);
}

}  // namespace

void drawCharacterSheets(ContactSheets& sheets) {
  drawFaces(sheets);
  drawMoments(sheets);
  drawMouths(sheets);
  for (const PartType type : kWearableTypes) drawWorn(sheets, type);
  drawOutfits(sheets);
}

}  // namespace wz
