/*
 * Lays out one HTML page with litehtml and draws bands of it. Building the document makes litehtml
 * call back for sheets and images, which are read at once for a page of the resources and
 * requested for a page from the web. An arrival from the web only sets a flag; the next frame lays
 * the page out anew and calls onChange, so several arrivals in one tick cost one layout. Fetched
 * files are kept for the life of the page, where each new layout finds them.
 */
#include "runtime/media/webPage.h"

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/media/pageCanvas.h"
#include "runtime/media/pageTables.h"
#include "runtime/net/address.h"
#include "runtime/net/network.h"
#include "runtime/runtime.h"
#include "runtime/system/device.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

constexpr int kMostTags = 3000;  // the layout recurses, and each tag can be one level more
constexpr std::size_t kMostFiles = 48;
constexpr int kMostImports = 16;  // a sheet can import itself
constexpr std::size_t kLargestSheetBytes = 512 << 10;
constexpr std::size_t kLargestImageBytes = 4 << 20;
constexpr std::int64_t kMostImagePixels = 24'000'000;  // of all images together
constexpr int kTallestPage = 100'000;
constexpr Ms kLongestFetch = 20s;

// Takes the place of a browser's built-in sheet. CSS starts every element as inline, so blocks,
// lists and tables need their display set here, and elements that this view can't run or fill in
// are hidden.
constexpr const char* kDefaultStyles = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, address, center, form, figure,
  figcaption, article, aside, footer, header, main, nav, section, details, summary { display: block }
  head, link, meta, script, style, title, template, iframe, object, svg, input, select, textarea { display: none }
  html { width: 100%; height: 100%; position: relative }
  body { margin: 8px }
  p, ul, ol, dl, pre, blockquote, figure, h1, h2, h3, h4, h5, h6 { margin-top: 1em; margin-bottom: 1em }
  h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
  h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: .83em }
  i, em, cite, address { font-style: italic }
  u, a[href] { text-decoration: underline } s, del { text-decoration: line-through }
  a[href] { color: #0645ad }
  pre, code, kbd { font-family: monospace } pre { white-space: pre }
  center, th { text-align: center }
  blockquote, dd { margin-left: 40px }
  ul, ol { padding-left: 40px } ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
  hr { margin: .5em 0; border-top: 1px solid #999 }
  br { display: block } img { display: inline-block }
  table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
  thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
  tr { display: table-row } td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// Counts each '<', closing tags and comments included, so a page of plain pairs keeps about 1500
// elements. The text is cut at the 3001st; with fewer, find_if returns the end and nothing is
// erased.
void cutToMostTags(std::string& html) {
  int tags = 0;
  html.erase(std::ranges::find_if(html, [&](char c) { return c == '<' && ++tags > kMostTags; }), html.end());
}

// litehtml wants a sheet's text on the spot, so the page is read again when one has arrived.
class LitePage final : public WebPage, public PageCanvas, public Owner {
 public:
  // base_ reads def_ and not the parameter, which has been moved from by then, so def_ must stay
  // declared before base_. The cut and the default styles have to come before the first layout,
  // which uses both.
  LitePage(Runtime& runtime, Def def)
      : PageCanvas(runtime.device().locale.identifier), runtime_(runtime), def_(std::move(def)), base_(def_.address) {
    cutToMostTags(def_.html);
    context_.load_master_stylesheet(kDefaultStyles);
    layOut();
    runtime_.onFrame(*this, [this] {
      // The flag is cleared before the layout, and without news a frame costs nothing more.
      if (!std::exchange(hasNews_, false)) return;
      layOut();
      def_.onChange();
    });
  }

  // Never less than the viewport, so a short page leaves nothing to scroll: 300 rows of text in a
  // viewport of 768 count as 768.
  int height() const override { return std::clamp(document_->height(), def_.viewport.height, kTallestPage); }

  Pixels draw(int top, int rows, PixelSize size) override {
    return render(*document_, {0, top, def_.viewport.width, rows}, size);
  }

  // Replays a press and a release at the point. If they hit a link, litehtml calls
  // on_anchor_click, which fills clicked_; the exchange empties it again, so the next miss does
  // not return an old link. Leaving with the mouse takes back the hover state that the press set.
  std::optional<std::string> linkAt(Vec2 point) override {
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    litehtml::position::vector changed;
    document_->on_lbutton_down(x, y, x, y, changed);
    document_->on_lbutton_up(x, y, x, y, changed);
    document_->on_mouse_leave(changed);
    return std::exchange(clicked_, std::nullopt);
  }

  void import_css(std::string& text, const std::string& source, std::string& base) override {
    // base is handed back as the sheet's own address, so that references inside it start from
    // there: b.png in css/a.css leads to css/b.png.
    base = resolve(source.c_str(), base.c_str());
    // Counted per layout, since a sheet that imports itself finds its text in sheets_ and would
    // never stop for want of a fetch.
    if (++imports_ > kMostImports) return;
    fetch(sheets_, base, kLargestSheetBytes, [](std::string bytes) { return bytes; });
    // Empty text while the sheet is still on its way. The layout that follows its arrival gets the
    // real one.
    if (const auto found = sheets_.find(base); found != sheets_.end()) text = found->second;
  }

  void load_image(const char* source, const char* base, bool) override {
    fetch(images_, resolve(source, base), kLargestImageBytes, [this](const std::string& bytes) {
      // The images share one budget, and each is decoded with what the earlier ones left: one of
      // 4000 by 3000 leaves 12,000,000 pixels. The product below is taken in 64 bits so that it
      // can't overflow an int.
      const Pixels pixels = decodePixels(bytes, pixelsLeft_);
      pixelsLeft_ -= std::int64_t{pixels.width()} * pixels.height();
      return pixels.empty() ? nullptr : toSurface(pixels);
    });
  }

  // Resolved against the page's address and not the previous base_, so that a new layout doesn't
  // apply a relative base twice.
  void set_base_url(const char* base) override { base_ = resolveAddress(def_.address, base ? base : ""); }
  void on_anchor_click(const char* target, const litehtml::element::ptr&) override { clicked_ = resolve(target, ""); }
  void get_client_rect(litehtml::position& rect) const override {
    rect = {0, 0, def_.viewport.width, def_.viewport.height};
  }

  // Media queries see a screen as large as the viewport, so a page made for several widths adapts
  // to the view and not to the device.
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = def_.viewport.width;
    media.height = media.device_height = def_.viewport.height;
    media.color = 8;
    media.resolution = 96;
  }

  // A browser's business, which this view has none of.
  void get_language(std::string&, std::string&) const override {}
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}

  // Only the root is our own, which holds the tables within bounds before they are laid out.
  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                        const litehtml::document::ptr& document) override {
    // A null return lets litehtml make its own element.
    return std::string_view(tag) == "html" ? makeBoundedRoot(document) : nullptr;
  }

 private:
  void layOut() {
    // Each layout imports its sheets again, so without this reset a later layout would run out of
    // imports and lose styles.
    imports_ = 0;
    document_ = litehtml::document::createFromUTF8(def_.html.c_str(), this, &context_);
    document_->render(def_.viewport.width);
  }

  std::string resolve(const char* reference, const char* base) const {
    // An empty base stands for the page's own, which a base tag may have changed.
    return resolveAddress(base && *base ? base : base_, reference ? reference : "");
  }

  cairo_surface_t* findImage(const char* source, const char* base) override {
    const auto found = images_.find(resolve(source, base));
    return found == images_.end() ? nullptr : found->second.get();
  }

  // Asks for each address once. Its entry stays empty until the file is there, and for good if it never comes.
  template <class File, class Decode>
  void fetch(std::map<std::string, File>& files, const std::string& address, std::size_t maxBytes, Decode decode) {
    // Failed files count as well, since their entries stay.
    if (sheets_.size() + images_.size() >= kMostFiles || files.contains(address)) return;
    // The answer writes through this reference later. That works because a std::map leaves its
    // entries in place when others are added, and nothing here erases one.
    File& file = files[address];
    // The page's address decides, not the file's: a page of the resources that names a web address
    // looks for a resource of that name.
    if (!isWebAddress(def_.address)) {
      file = decode(runtime_.files().read(address).value_or(""));
      return;
    }
    // The lambda holds this and a reference into a member. Being the request's owner keeps that
    // valid, as no answer comes after the owner has gone.
    runtime_.network().request(*this, {address, kLongestFetch, maxBytes}, [this, &file, decode](HttpResponse answer) {
      if (!answer.ok()) return;
      file = decode(std::move(answer.body));
      hasNews_ = true;
    });
  }

  Runtime& runtime_;
  Def def_;
  std::string base_;
  std::map<std::string, std::string> sheets_;
  std::map<std::string, Surface> images_;
  std::int64_t pixelsLeft_ = kMostImagePixels;
  int imports_ = 0;
  bool hasNews_ = false;
  std::optional<std::string> clicked_;
  litehtml::context context_;
  // Declared after the context and the images, so that it is destroyed before them.
  litehtml::document::ptr document_;
};

}  // namespace

std::unique_ptr<WebPage> WebPage::open(Runtime& runtime, Def def) {
  return std::make_unique<LitePage>(runtime, std::move(def));
}

}  // namespace wz
