#include "runtime/system/xml.h"

#include <pugixml.hpp>
#include <utility>

#include "runtime/system/files.h"

namespace wz {
namespace {

XmlElement toElement(const pugi::xml_node& node) {
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace(attribute.name(), attribute.value());
  }
  std::string text;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(toElement(child));
    } else {
      text += child.value();
    }
  }
  if (text.find_first_not_of(" \t\r\n") != std::string::npos) element.text = std::move(text);
  return element;
}

}  // namespace

XmlElement parseXml(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return {};
  return toElement(document.document_element());
}

XmlElement readXml(const Files& files, std::string_view name) { return parseXml(files.read(name).value_or("")); }

}  // namespace wz
