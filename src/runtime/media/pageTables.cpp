#include "runtime/media/pageTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace wz {
namespace {

// As browsers clamp them.
constexpr long long kMostColumnsSpanned = 1000;
constexpr long long kMostRowsSpanned = 65534;
// The layout keeps a record of some 64 bytes for every row and column of a table, whether a cell stands there or not:
// this many together is some 16 MiB.
constexpr std::int64_t kMostGridSlots = 1 << 18;

using Element = litehtml::element;

struct Span {
  Element* cell;
  long long columns = 1;
  long long rows = 1;
};

bool isTable(const Element& element) {
  return element.get_display() == litehtml::display_table || element.get_display() == litehtml::display_inline_table;
}

bool isRowGroup(const Element& element) {
  const litehtml::style_display display = element.get_display();
  return display == litehtml::display_table_row_group || display == litehtml::display_table_header_group ||
         display == litehtml::display_table_footer_group;
}

// What has `display` among `parent`'s children, looking into row groups on the way, in the order of the page.
void collect(Element& parent, litehtml::style_display display, std::vector<Element*>& found) {
  for (std::size_t i = 0; i < parent.get_children_count(); ++i) {
    const litehtml::element::ptr child = parent.get_child(static_cast<int>(i));
    if (child->get_display() == display) {
      found.push_back(child.get());
    } else if (isRowGroup(*child)) {
      collect(*child, display, found);
    }
  }
}

// The number that the layout reads from the attribute, held within the browser's limits.
long long readSpan(const Element& cell, const char* name, long long most) {
  const char* text = cell.get_attr(name, "1");
  return std::clamp(std::strtoll(text, nullptr, 10), 1LL, most);
}

std::vector<std::vector<Span>> readGrid(Element& table) {
  std::vector<Element*> rows;
  collect(table, litehtml::display_table_row, rows);
  std::vector<std::vector<Span>> grid;
  for (Element* row : rows) {
    std::vector<Element*> cells;
    collect(*row, litehtml::display_table_cell, cells);
    auto& spans = grid.emplace_back();
    for (Element* cell : cells) {
      spans.push_back(
          {cell, readSpan(*cell, "colspan", kMostColumnsSpanned), readSpan(*cell, "rowspan", kMostRowsSpanned)});
    }
  }
  return grid;
}

// Rows times columns, where each row is as wide as the widest. A cell takes the first column into which no cell
// above reaches down, so that cells that span rows push those below them to the right.
std::int64_t slotsOf(std::vector<std::vector<Span>>& grid) {
  struct Reach {
    long long first, end;  // columns
    std::size_t lastRow;
  };
  std::vector<Reach> reaches;
  long long widest = 0;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    std::erase_if(reaches, [&](const Reach& reach) { return reach.lastRow < row; });
    long long column = 0;
    for (Span& span : grid[row]) {
      for (bool moved = true; moved;) {
        moved = false;
        for (const Reach& reach : reaches) {
          if (column >= reach.first && column < reach.end) {
            column = reach.end;
            moved = true;
          }
        }
      }
      span.rows = std::min<long long>(span.rows, static_cast<long long>(grid.size() - row));
      if (span.rows > 1) reaches.push_back({column, column + span.columns, row + span.rows - 1});
      column += span.columns;
    }
    widest = std::max(widest, column);
  }
  return static_cast<std::int64_t>(grid.size()) * widest;
}

void writeSpans(const std::vector<std::vector<Span>>& grid) {
  for (const auto& row : grid) {
    for (const Span& span : row) {
      span.cell->set_attr("colspan", std::to_string(span.columns).c_str());
      span.cell->set_attr("rowspan", std::to_string(span.rows).c_str());
    }
  }
}

void boundTable(Element& table, std::int64_t& slotsLeft) {
  std::vector<std::vector<Span>> grid = readGrid(table);
  std::int64_t slots = slotsOf(grid);
  if (slots > slotsLeft) {
    for (auto& row : grid) {
      for (Span& span : row) span.columns = span.rows = 1;
    }
    slots = slotsOf(grid);
  }
  if (slots > slotsLeft) {
    while (table.get_children_count() > 0) table.removeChild(table.get_child(0));
    return;
  }
  slotsLeft -= slots;
  writeSpans(grid);
}

// Walks without recursion, so that the depth of the page costs no stack here.
void boundTables(Element& root) {
  std::int64_t slotsLeft = kMostGridSlots;
  std::vector<Element*> waiting{&root};
  while (!waiting.empty()) {
    Element& element = *waiting.back();
    waiting.pop_back();
    if (isTable(element)) boundTable(element, slotsLeft);
    for (std::size_t i = element.get_children_count(); i-- > 0;)
      waiting.push_back(element.get_child(static_cast<int>(i)).get());
  }
}

class BoundedRoot final : public litehtml::html_tag {
 public:
  using html_tag::html_tag;

  // The tables are laid out from here on, and every style is known by now.
  void init() override {
    boundTables(*this);
    html_tag::init();
  }
};

}  // namespace

std::shared_ptr<litehtml::element> makeBoundedRoot(const std::shared_ptr<litehtml::document>& document) {
  return std::make_shared<BoundedRoot>(document);
}

}  // namespace wz
