#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

class Files;

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::optional<std::string> text;  // entities decoded; absent when there is only white space
  std::vector<XmlElement> children;
};

// The root element. Text that cannot be parsed gives an element without name or children.
XmlElement parseXml(std::string_view text);

// The same for a file of the resource folder; a missing file gives the empty element too.
XmlElement readXml(const Files& files, std::string_view name);

}  // namespace wz
