/*
 * Shows a scrolled window onto a page that WebPage lays out. request and showResource both end in
 * show, which replaces the page and goes back to its top. Drags and keys set speed_, which glide
 * spends frame by frame, and every move of a page on show is clamped by scrollTo. paint keeps the
 * page as a map of strips that fit one layout and one resolution, so a change of either clears
 * them.
 */
#include "runtime/media/webView.h"

#include <utility>

#include "runtime/input/input.h"
#include "runtime/media/webPage.h"
#include "runtime/net/address.h"
#include "runtime/net/network.h"
#include "runtime/render/painter.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr float kUnitsPerCssPixel = 2;  // the content area is a window of 1024 by 768
constexpr int kStripRows = 128;         // CSS pixels
constexpr float kWidestStrip = 4096;    // pixels
constexpr Ms kLongestFetch = 20s;

constexpr float kSpeedKeptPerTick = 0.88f;
constexpr float kSpeedKeptWhileHeld = 0.5f;
constexpr float kSlowestGlide = 0.5f;  // units a tick
constexpr float kKeyPush = 22;         // units a tick

constexpr float kBarWidth = 12, kBarMargin = 10, kShortestBar = 80;
constexpr Color kBarColor = Color::grey(0.45f, 0.6f);

// At least one, since unitsPerCssPixel divides by it.
int cssPixelsIn(float units) { return std::max(1, static_cast<int>(std::lround(units / kUnitsPerCssPixel))); }

}  // namespace

WebView::WebView(Spawn spawn, Vec2 size) : DisplayObject(spawn) {
  DisplayObject::setSize(size);
  onTouch([this](const TouchEvent& event) { return touch(event); });
  onTap([this](const TapEvent& event) { return tap(event); });
  runtime().input().onKey(*this, [this](const KeyEvent& event) { return key(event); });
  runtime().onFrame(*this, [this] { glide(); });
}

// Defined here, where WebPage is a complete type, as the unique_ptr needs one to delete it.
WebView::~WebView() = default;

void WebView::request(const std::string& address) {
  // Otherwise a late answer to an earlier request could replace the newer page.
  loading_.cancel();
  loading_ = runtime().network().request(*this, {address, kLongestFetch}, [this](HttpResponse response) {
    // Status 0 means that no whole answer came, and the old page stays; an error page such as a
    // 404 is shown. The address is the one after redirects, so relative links start from the right
    // place.
    if (response.status != 0) show(std::move(response.body), response.address);
  });
}

void WebView::showResource(const std::string& file) {
  loading_.cancel();
  if (auto html = runtime().files().read(file)) return show(std::move(*html), file);
  runtime().log().print("ERROR: the page {} is missing", file);
}

void WebView::show(std::string html, const std::string& address) {
  // Also runs when a sheet or image has arrived. The reader keeps their place, clamped because the
  // new layout may be shorter.
  const auto redraw = [this] {
    strips_.clear();
    scrollTo(scroll_);
  };
  address_ = address;
  page_ = WebPage::open(runtime(), {std::move(html), address, {cssPixelsIn(width()), cssPixelsIn(height())}, redraw});
  scroll_ = speed_ = 0;
  redraw();
}

// Uses the rounded count, so that the page fills the width exactly: 901 units hold 451 CSS pixels
// of about 1.998 units each.
float WebView::unitsPerCssPixel() const { return width() / static_cast<float>(cssPixelsIn(width())); }

// Not negative, as the page is at least as high as its viewport. With 1000 rows in a view of 1536
// units, 768 rows show and 232 are left, which is 464 units.
float WebView::maxScroll() const {
  if (!page_) return 0;
  return static_cast<float>(page_->height() - cssPixelsIn(height())) * unitsPerCssPixel();
}

void WebView::scrollTo(float scroll) {
  scroll_ = std::clamp(scroll, 0.f, maxScroll());
  // Reaching either end stops the glide.
  if (scroll_ != scroll) speed_ = 0;
}

void WebView::glide() {
  if (std::abs(speed_) < kSlowestGlide) return;
  if (!finger_) scrollTo(scroll_ + speed_);
  // A held finger has scrolled the page itself, so here its speed only fades; a finger that rests
  // before it lifts doesn't fling the page. After one key push of 22 units the page moves for 30
  // ticks, about 180 units in all, unless it meets an end.
  speed_ *= finger_ ? kSpeedKeptWhileHeld : kSpeedKeptPerTick;
}

bool WebView::touch(const TouchEvent& event) {
  const float y = contentToLocal(event.position).y;
  // The first finger holds the view until it lifts; others change nothing.
  if (event.phase == TouchPhase::began && !finger_) {
    runtime().input().setFocus(*this, event.id);
    finger_ = event.id;
    fingerY_ = y;
    speed_ = 0;
  } else if (event.id == finger_ && event.isOver()) {
    finger_.reset();
  } else if (event.id == finger_) {
    // A finger that moves up scrolls down: from 300 to 280 gives a speed of 20. The last speed
    // outlives the release and becomes the glide.
    speed_ = std::exchange(fingerY_, y) - y;
    scrollTo(scroll_ + speed_);
  }
  return true;
}

bool WebView::tap(const TapEvent& event) {
  if (!page_ || !isWebAddress(address_)) return true;
  // From the view's corner, plus what is scrolled away: a tap 100 across and 50 down at scroll 200
  // is (100, 250) in units, and (50, 125) in CSS pixels at two units each.
  const Vec2 onPage = contentToLocal(event.position) - localBounds().pointAt({0, 0}) + Vec2{0, scroll_};
  const std::optional<std::string> link = page_->linkAt(onPage / unitsPerCssPixel());
  // Resolved links have lost their "#" part, so one to a place within the same page equals
  // address_ and loads nothing.
  if (link && *link != address_ && originOf(*link) == originOf(address_)) request(*link);
  return true;
}

bool WebView::key(const KeyEvent& event) {
  if (event.key == Key::up || event.key == Key::wheelUp) {
    speed_ -= kKeyPush;
  } else if (event.key == Key::down || event.key == Key::wheelDown) {
    speed_ += kKeyPush;
  } else if (event.key == Key::home || event.key == Key::end) {
    scrollTo(event.key == Key::home ? 0 : maxScroll());
  } else {
    return false;
  }
  return true;
}

void WebView::paint(Painter& painter) const {
  if (!page_) return;
  // Keeps a strip within 4096 pixels of width: a view of 2048 units is drawn at 2 pixels a unit at
  // most.
  const float pixelsPerUnit = std::min(painter.pixelsPerUnit(), kWidestStrip / width());
  if (std::exchange(stripPixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) strips_.clear();

  const float stripHeight = kStripRows * unitsPerCssPixel();
  // With strips of 256 units, a scroll of 300 and a height of 768, strips 1 to 4 are in view.
  const int first = static_cast<int>(scroll_ / stripHeight);
  const int last = static_cast<int>((scroll_ + height()) / stripHeight);
  std::erase_if(strips_, [&](const auto& strip) { return strip.first < first || strip.first > last; });
  for (int index = first; index <= last; ++index) paintStrip(painter, index);
  paintScrollBar(painter);
}

void WebView::paintStrip(Painter& painter, int index) const {
  const Vec2 size{width(), kStripRows * unitsPerCssPixel()};
  auto& strip = strips_[index];
  if (!strip) {
    const auto pixels = [&](float units) {
      return std::max(1, static_cast<int>(std::lround(units * stripPixelsPerUnit_)));
    };
    strip =
        std::make_shared<MemoryTexture>(page_->draw(index * kStripRows, kStripRows, {pixels(size.x), pixels(size.y)}));
  }
  // Scrolled by whole pixels, or the text would blur.
  const float scrolled = std::round(scroll_ * stripPixelsPerUnit_) / stripPixelsPerUnit_;
  const Bounds view = localBounds();
  const float top = view.yMin + static_cast<float>(index) * size.y - scrolled;
  // The part outside the view is cut off, and the texture coordinates below are cut to match:
  // strip 1 at scroll 300 starts 44 units above the view, so its picture is shown from 44/256 on.
  const Bounds shown = Bounds{view.xMin, top, view.xMax, top + size.y}.within(view);
  // When the view ends exactly on a strip's border, the last index has no visible rows.
  if (shown.height() <= 0) return;
  painter.quad(strip.get(), shown, {0, (shown.yMin - top) / size.y, 1, (shown.yMax - top) / size.y}, {});
}

void WebView::paintScrollBar(Painter& painter) const {
  // Also keeps the division by maxScroll below from meeting zero.
  if (maxScroll() <= 0) return;
  const Bounds track = localBounds().grownBy(-kBarMargin);
  // The bar takes the share of the track that the view takes of the page, but stays long enough to
  // see. Its top then moves over what the bar leaves free.
  const float length = std::max(kShortestBar, track.height() * height() / (height() + maxScroll()));
  const float top = track.yMin + (track.height() - length) * scroll_ / maxScroll();
  painter.quad(nullptr, {track.xMax - kBarWidth, top, track.xMax, top + length}, {}, kBarColor);
}

}  // namespace wz
