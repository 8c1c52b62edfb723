/*
 * Parses text with pugixml and copies the tree into plain elements that outlive the parser's
 * document. The depth is checked before the copying, because `toElement` calls itself once per
 * level and relies on that bound. Each refusal returns an element without a name and puts the
 * reason in `fault`, which `readXml` passes on to the log.
 */
#include "runtime/system/xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <utility>

#include "runtime/core/log.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

// Far more than any file of texts needs, and few enough that reading it as a tree cannot run out of stack.
constexpr int kDeepestNesting = 64;

// Walks without recursion, since the depth is what is in doubt. Text counts as a level below its element.
bool nestsWithin(const pugi::xml_node& root, int levels) {
  pugi::xml_node node = root;
  for (int depth = 1;;) {
    if (depth > levels) return false;
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    // Climbs until a node has a sibling to go on with, one level less per step; back at the root,
    // the whole tree has been seen. With 2 levels allowed, "<a><b>x</b></a>" is refused, as x is
    // on the third.
    for (; node != root && !node.next_sibling(); --depth) node = node.parent();
    if (node == root) return true;
    node = node.next_sibling();
  }
}

XmlElement toElement(const pugi::xml_node& node) {
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // `emplace` keeps the first value if an attribute is repeated.
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  std::string text;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(toElement(child));
    } else {
      // Pieces of text between child elements are strung together: "a<b/>c" gives "ac".
      text += child.value();
    }
  }
  if (text.find_first_not_of(" \t\r\n") != std::string::npos) element.text = std::move(text);
  return element;
}

}  // namespace

XmlElement parseXml(std::string_view text, std::string* fault) {
  const auto refuse = [&](std::string reason) {
    if (fault) *fault = std::move(reason);
    return XmlElement{};
  };
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    return refuse(fmt::format("{} at byte {}", result.description(), result.offset));
  }
  const pugi::xml_node root = document.document_element();
  if (!root) return refuse("there is no element");
  if (!nestsWithin(root, kDeepestNesting)) {
    return refuse(fmt::format("its elements nest deeper than {} levels", kDeepestNesting));
  }
  return toElement(root);
}

XmlElement readXml(const Files& files, std::string_view name, const Log& log) {
  const std::optional<std::string> text = files.read(name);
  if (!text) return {};
  std::string fault;
  XmlElement root = parseXml(*text, &fault);
  if (!fault.empty()) log.print("ERROR: the file {} cannot be used: {}", name, fault);
  return root;
}

}  // namespace wz
