#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

class Files;
class Log;

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::optional<std::string> text;  // entities decoded; absent when there is only white space
  std::vector<XmlElement> children;
};

// The root element. Text that cannot be parsed, or that nests too deep to be held as a tree, gives an element without
// name or children, and says why in `fault`.
XmlElement parseXml(std::string_view text, std::string* fault = nullptr);

// The same for a file of the resource folder. A missing file gives the empty element too; one that cannot be parsed
// says so in the log.
XmlElement readXml(const Files& files, std::string_view name, const Log& log);

}  // namespace wz
