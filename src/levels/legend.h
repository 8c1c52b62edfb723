#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace wz {

// What each character of a level's picture stands for: words that name a dictionary entry, a role of the castle's style
// or a mark.
using Legend = std::map<char, std::vector<std::string_view>>;

Legend standardLegend();

}  // namespace wz
