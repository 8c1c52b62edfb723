/*
 * Draws the pictures of one SVG text: the nested svg elements with an id directly below the root,
 * or the whole file if there are none. Parsing indexes the elements by id and checks every
 * reference against that index, so a broken one fails before anything is drawn. Each picture of a
 * board is then copied into a small document with all it refers to, and librsvg renders that. The
 * parsed document is only read by then, so the threads can share it.
 */
#include "bake/pictures/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "bake/parallel.h"

namespace wz::bake {
namespace {

using Node = pugi::xml_node;

// Visits a node before its children, in document order.
template <class Visit>
void walk(Node node, const Visit& visit) {
  visit(node);
  for (const Node child : node.children()) walk(child, visit);
}

void addUrlTargets(std::string_view text, std::vector<std::string>& ids) {
  // In url('#sky') the first character after quotes and spaces is the hash sign, and the id runs
  // from there to the next quote, space or bracket: sky. Targets that do not start with a hash
  // sign are passed over.
  for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
    const size_t hash = text.find_first_not_of("'\" ", at + 4);
    if (hash == text.npos || text[hash] != '#') continue;
    ids.emplace_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
  }
}

// The ids that a subtree refers to.
std::vector<std::string> referencesIn(Node subtree) {
  std::vector<std::string> ids;
  walk(subtree, [&](Node node) {
    // Text counts as well as attributes, because the rules of a style element are text.
    addUrlTargets(node.value(), ids);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      // The ending covers xlink:href as well as href. Embedded data is let through, while a link
      // to anything else outside the file is an error.
      if (!std::string_view(attribute.name()).ends_with("href")) {
        addUrlTargets(value, ids);
      } else if (value.starts_with('#')) {
        ids.emplace_back(value.substr(1));
      } else if (!value.starts_with("data:")) {
        throw std::runtime_error(fmt::format("\"{}\" lies outside the file", value));
      }
    }
  });
  return ids;
}

int sideOf(Node picture, const char* side, const std::string& name) {
  char* unit = nullptr;
  const double length = std::strtod(picture.attribute(side).value(), &unit);
  // 64 and 64px pass, 64.5 and 50% do not. A missing attribute reads as an empty text, which gives
  // 0 and fails the range.
  const bool isPlain = *unit == '\0' || std::string_view(unit) == "px";
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. This
  // also keeps the cast to int in range.
  if (!isPlain || !(length >= 1 && length <= kMaxImageSide) || length != std::floor(length)) {
    throw std::runtime_error(
        fmt::format("the {} of \"{}\" must be a whole number from 1 to {}", side, name, kMaxImageSide));
  }
  return static_cast<int>(length);
}

Bitmap rasterize(const std::string& svg, int width, int height, int zoom) {
  g_autoptr(GError) error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) throw std::runtime_error(error->message);

  // The bitmap starts out transparent and librsvg draws straight into it. Only the canvas is
  // zoomed, while the viewport keeps the picture's own units: 100 by 60 at zoom 2 fills 200 by 120
  // pixels.
  Bitmap bitmap(width * zoom, height * zoom);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4);
  cairo_t* canvas = cairo_create(surface);
  cairo_scale(canvas, zoom, zoom);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle, canvas, &viewport, &error);
  // Everything is released before the result is checked, so the throw leaves nothing behind.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (!drawn) throw std::runtime_error(error->message);
  return bitmap;
}

// The parsed document with its index. A node is just a handle into document_ and is valid only
// while that lives. The SVG text itself is copied by the parser and not needed afterwards.
class Drawing {
 public:
  explicit Drawing(const std::string& svg) {
    const pugi::xml_parse_result parsed = document_.load_buffer(svg.data(), svg.size());
    if (!parsed) {
      const auto line = 1 + std::count(svg.begin(), svg.begin() + std::min(parsed.offset, std::ssize(svg)), '\n');
      throw std::runtime_error(fmt::format("line {}: {}", line, parsed.description()));
    }
    root_ = document_.child("svg");
    if (!root_) throw std::runtime_error("there is no <svg> element");
    walk(root_, [this](Node node) {
      // emplace keeps the first element if an id occurs twice.
      if (const pugi::xml_attribute id = node.attribute("id")) byId_.emplace(id.value(), node);
      if (std::string_view(node.name()) == "style") styles_.push_back(node);
    });
    for (const std::string& id : referencesIn(root_)) {
      if (!byId_.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }
  }

  // A board's pictures, or else the root.
  std::vector<Node> pictures() const {
    std::vector<Node> found;
    for (const Node child : root_.children("svg")) {
      if (child.attribute("id")) found.push_back(child);
    }
    return found.empty() ? std::vector{root_} : found;
  }

  bool isRoot(Node picture) const { return picture == root_; }

  // One picture of a board as a file of its own. Taking only what it uses keeps large boards quick.
  std::string cutOut(Node picture) const {
    pugi::xml_document result;
    Node root = result.append_child("svg");
    // The root's attributes bring along the namespaces and any style that the picture inherits.
    // The board's viewBox has to go, as it would scale the picture, and the size becomes the
    // picture's own.
    for (const pugi::xml_attribute attribute : root_.attributes()) root.append_copy(attribute);
    root.remove_attribute("viewBox");
    for (const char* side : {"width", "height"}) {
      root.remove_attribute(side);
      root.append_copy(picture.attribute(side));
    }
    Node placed = root.append_copy(picture);
    // Its place on the board would shift it out of the new, smaller document.
    placed.remove_attribute("x");
    placed.remove_attribute("y");

    Node defs = root.append_child("defs");
    // The styles go in before references are collected, so that what their rules refer to is
    // copied too.
    for (const Node style : styles_) defs.append_copy(style);
    std::set<std::string> taken;
    // Follows references until nothing new turns up: a shape filled with a gradient that takes its
    // stops from a second one brings in both. The set of taken ids ends circular references and
    // prevents double copies. The lookup by id cannot fail, because the constructor has checked
    // every reference.
    for (std::vector<std::string> wanted = referencesIn(root); !wanted.empty();) {
      const std::string id = std::move(wanted.back());
      wanted.pop_back();
      if (!taken.insert(id).second) continue;
      for (std::string& next : referencesIn(defs.append_copy(byId_.at(id)))) wanted.push_back(std::move(next));
    }

    std::ostringstream text;
    // Raw output adds no line breaks or indents, which could show up as spaces in text.
    result.save(text, "", pugi::format_raw);
    return text.str();
  }

 private:
  pugi::xml_document document_;
  Node root_;
  std::unordered_map<std::string, Node> byId_;
  std::vector<Node> styles_;
};

}  // namespace

std::vector<Picture> drawPictures(const std::string& svg, const std::string& name, const DrawOptions& options) {
  const Drawing drawing(svg);
  const auto nameOf = [&](Node node) { return drawing.isRoot(node) ? name : node.attribute("id").value(); };
  std::vector<Node> nodes = drawing.pictures();
  // Filtered before drawing, so that pictures nobody asked for are neither cut out nor rendered.
  if (options.only) std::erase_if(nodes, [&](Node node) { return !options.only->contains(nameOf(node)); });
  // Sized in advance, so that each call fills its own slot and the pictures keep the order of the
  // document.
  std::vector<Picture> pictures(nodes.size());
  parallelFor(nodes.size(), [&](size_t i) {
    const Node node = nodes[i];
    Picture& picture = pictures[i];
    picture.name = nameOf(node);
    picture.isJpeg = std::string_view(node.attribute("data-format").value()) == "jpg";
    // Only noted here; the bitmap still has its full size.
    picture.isTrimmed = node.attribute("data-trim").as_bool();
    const int width = sideOf(node, "width", picture.name);
    const int height = sideOf(node, "height", picture.name);
    // A root picture is rendered from the text as it came, without a cut.
    picture.bitmap = rasterize(drawing.isRoot(node) ? svg : drawing.cutOut(node), width, height, options.zoom);
  });
  return pictures;
}

}  // namespace wz::bake
