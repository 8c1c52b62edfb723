/*
 * Lays the tiles out in rows on a shared pager and holds the current outfit as marks on them. A
 * mark is the attached Selected, not the faint look, and the queries here read that attachment.
 * markOutfit turns an outfit into marks, toggle changes them by one tap or drop, and markedOutfit
 * turns them back into an outfit. The tiles are collected once, in the constructor, and the later
 * methods walk that list.
 */
#include "navigation/navCharacters/partRows.h"

#include <algorithm>

#include "foundation/common/drag.h"
#include "foundation/common/numbers.h"
#include "foundation/common/pageDots.h"
#include "foundation/common/screenMetrics.h"
#include "foundation/common/scrollArrow.h"
#include "foundation/common/scrollablePage.h"
#include "foundation/common/transitions.h"
#include "navigation/navCharacters/navCharacters_sp.h"
#include "profiles/profile.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

constexpr int kTilesPerPage = 5;
constexpr float kTileWidth = 182;
constexpr float kGapPerMargin = 0.8f;
constexpr float kFirstRowY = 280;
constexpr float kRowStep = 225;

constexpr float kArrowY = 600;
constexpr float kArrowInset = 72;
constexpr float kArrowInsetFromNotch = 20;
constexpr float kDotsY = 1070;
constexpr float kScrollNoticedBeyond = 10;
constexpr Ms kArrowGuardTime = 500ms;

// Attached to a marked tile.
struct Selected : Attachment {};

void selectTile(PartGroup& tile) {
  // A fade or pulse still running would go on changing the alpha and scale set here.
  cancelAllTrans(tile);
  gradualAlpha({.obj = tile, .v1 = PartRows::kFaintAlpha, .dur = 200ms, .ease = Ease::outQuad});
  scaleObj({.obj = tile, .sc = 1, .dur = 200ms});
  tile.attach<Selected>();
}

void deselectTile(PartGroup& tile) {
  // Lets callers pass any tile. An unmarked one is left alone, so a pulse running on a locked tile
  // is not cut short.
  if (!PartRows::isSelected(tile)) return;
  cancelAllTrans(tile);
  gradualAlpha({.obj = tile, .v1 = 1, .dur = 150ms, .ease = Ease::outQuad});
  tile.setScale(1);
  tile.detach<Selected>();
}

void pulse(PartGroup& tile) {
  scaleObj({.obj = tile, .sc = 1.3f, .dur = 120ms, .ease = Ease::outQuad, .func = [&tile] {
              scaleObj({.obj = tile, .sc = 1, .dur = 700ms, .ease = Ease::outElastic});
            }});
}

bool wears(const CharData& outfit, const PartGroup& tile) {
  if (tile.type == PartType::bodies) return outfit.bodies == tile.id;
  if (tile.type == PartType::hair) return outfit.hair == tile.id;
  if (tile.type == PartType::hats) return outfit.hats == tile.id;
  // Props are a list, so several can be worn at once; the kinds above hold a single id each.
  return existsInTable(outfit.props, tile.id);
}

// `index` counts from 0 along the whole row.
float tileX(int index, float screenW) {
  // The spare width is shared among two margins and four gaps of 0.8 margin, 5.2 parts in all. On
  // a screen 1430 wide, 1430 - 910 = 520 gives a margin of 100 and a step of 262. Index 7 is
  // column 2 of page 1, so its centre is at 1430 + 100 + 91 + 524 = 2145.
  const float margin = (screenW - kTilesPerPage * kTileWidth) / (2 + (kTilesPerPage - 1) * kGapPerMargin);
  const float step = kTileWidth + kGapPerMargin * margin;
  const auto [page, column] = std::div(index, kTilesPerPage);
  return static_cast<float>(page) * screenW + margin + kTileWidth / 2 + static_cast<float>(column) * step;
}

}  // namespace

PartRows::PartRows(Spawn spawn, Def def) : Group(spawn) {
  auto& rows = add<Group>();
  int totalPages = 1;
  for (const PartType type : kWearableTypes) {
    // The rows are counted before the new one is added, so the first lies at 280, the second at
    // 505.
    const float y = kFirstRowY + kRowStep * static_cast<float>(rows.numChildren());
    auto& row = rows.add<Group>();
    row.setY(y);
    // The longest row sets the number of pages for all, since the rows scroll together.
    totalPages = std::max(totalPages, layOutRow(row, type, def));
  }

  const ScreenMetrics screen(runtime().screen());
  bpPage_ = &add<ScrollablePage>({.totalPages = totalPages,
                                  .scrollStep = screen.screenW,
                                  .firstPageX = screen.leftEdge,
                                  .touchAreaH = screen.screenH,
                                  .extraMovePage = 100});
  bpPage_->addContent(rows);
  addArrowsAndDots(totalPages);
  // Done before the callback below is set, so that taking up the first page does not count as a
  // scroll.
  bpPage_->gotoPage({.num = 1, .instant = true});
  bpPage_->customOnGoToPage = [this, onScroll = std::move(def.onScroll)](const PageRequest&, int) {
    // A page that settles within 10 of where it already is does not count as scrolling.
    if (findDistance(bpPage_->getTargetX(), bpPage_->x()) > kScrollNoticedBeyond) onScroll();
  };
}

// Answers how many pages the row needs.
int PartRows::layOutRow(Group& row, PartType type, const Def& def) {
  for (PartGroup* tile : createAllMenuBodyPartsOfType(row, def.profile, type, createObjFromSprite)) {
    tiles_.push_back(tile);
    // Tile numbers count from 1, while tileX counts from 0.
    tile->setX(tileX(tile->num - 1, runtime().screen().visible.width()));
    // Only locked tiles get their tap here; the owner of the rows sets the tap of the won ones.
    if (!tile->locked) continue;
    tile->onTap([tile, onLockedTap = def.onLockedTap](const TapEvent&) {
      onLockedTap();
      pulse(*tile);
      return true;
    });
  }
  // Rounds up: 10 children give 14 / 5 = 2 pages, 11 give 15 / 5 = 3. An empty row gives 0, and
  // the constructor's starting value of 1 still leaves one page.
  return (row.numChildren() + kTilesPerPage - 1) / kTilesPerPage;
}

void PartRows::addArrowsAndDots(int totalPages) {
  const ScreenMetrics screen(runtime().screen());
  // True when the screen's surplus over fullW, halved to each side, is wider than the notch. The
  // arrow then moves in to 20 past the notch; otherwise it keeps the fixed inset.
  const bool besideNotch = screen.notchW > 0 && screen.screenW - fullW > 2 * screen.notchW;
  const float inset = besideNotch ? screen.notchW + kArrowInsetFromNotch : kArrowInset;
  bpPage_->dots = add<PageDots>(
      {.total = totalPages, .x = halfW, .y = kDotsY, .centered = true, .scaleOnLargeDevices = true, .scRatio = 0.88f});
  bpPage_->arrowL = add<ScrollArrow>(
      {.type = ScrollArrow::Type::prev, .x = screen.leftEdge + inset, .y = kArrowY, .rot = 90, .page = bpPage_});
  bpPage_->arrowR = add<ScrollArrow>(
      {.type = ScrollArrow::Type::next, .x = screen.rightEdge - inset, .y = kArrowY, .rot = -90, .page = bpPage_});
}

// ---- Marks

PartGroup* PartRows::findWonTile(PartType type, std::string_view id) const {
  const auto found = std::ranges::find_if(
      tiles_, [&](const PartGroup* tile) { return !tile->locked && tile->type == type && tile->id == id; });
  return found == tiles_.end() ? nullptr : *found;
}

bool PartRows::isSelected(const PartGroup& tile) { return tile.find<Selected>() != nullptr; }

void PartRows::markOutfit(const CharData& outfit) {
  // Tiles outside the outfit are unmarked in the same pass, so nothing of the previous character
  // remains. Locked tiles stay unmarked even if the outfit names them.
  for (PartGroup* tile : tiles_) !tile->locked&& wears(outfit, *tile) ? selectTile(*tile) : deselectTile(*tile);
}

std::optional<PartUpdate> PartRows::toggle(PartGroup& tile) {
  if (isSelected(tile)) {
    // A body can be replaced but not taken off, so the marked body stays.
    if (tile.type == PartType::bodies) return std::nullopt;
    deselectTile(tile);
    return PartUpdate::remove;
  }
  // Rivals share both type and propSub, so props of different propSub can be worn together. The
  // tile itself is also met here, but it is unmarked and passes through unchanged.
  for (PartGroup* rival : tiles_) {
    if (rival->type == tile.type && rival->propSub == tile.propSub) deselectTile(*rival);
  }
  selectTile(tile);
  return PartUpdate::add;
}

CharData PartRows::markedOutfit() const {
  // Kinds without a marked tile keep the default of CharData. Props come out in the order of the
  // tiles, not in the order they were put on.
  CharData outfit;
  for (const PartGroup* tile : tiles_) {
    if (!isSelected(*tile)) continue;
    if (tile->type == PartType::bodies) outfit.bodies = tile->id;
    if (tile->type == PartType::hair) outfit.hair = tile->id;
    if (tile->type == PartType::hats) outfit.hats = tile->id;
    if (tile->type == PartType::props) outfit.props.push_back(tile->id);
  }
  return outfit;
}

// ---- The pager

void PartRows::showHide(bool shown) {
  // Only the page fades; arrows and dots switch at once.
  gradualAlpha({.obj = bpPage_, .v1 = shown ? 1.f : 0.f, .dur = 400ms});
  bpPage_->arrowL->setVisible(shown);
  bpPage_->arrowR->setVisible(shown);
  bpPage_->dots->setVisible(shown);
}

void PartRows::setSwipeEnabled(bool enabled) {
  // The running touch is ended first, with its end reported to the page, and only then is touch
  // switched off.
  if (!enabled) forceStopTouch(bpPage_, {.callTouchEnd = true});
  bpPage_->setTouchEnabled(enabled);
}

bool PartRows::arrowJustTapped() const {
  return bpPage_->arrowL->tappedWithin(kArrowGuardTime) || bpPage_->arrowR->tappedWithin(kArrowGuardTime);
}

}  // namespace wz
