/*
 * Splits the text into rows and cells and keeps the cells in one flat array, with a fixed number
 * for each row. A row is found by number through a map or by text through a scan of the ids, and
 * InRow then picks the column. An unknown row or column gives null.
 */
#include "data/tables/CellGrid.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/codecs/TextCodec.h"
#include "engine/core/Value.h"

namespace brakkovar {

CellGrid::CellGrid(std::string_view text) {
  const auto lines = Split(text, '\r');
  const auto header = Split(lines.front(), ',');
  for (auto name = header.begin() + 1; name != header.end(); ++name) {
    if (std::ranges::count(columns, *name) > 0) {
      throw AssetError(fmt::format("two columns are named {}", *name));
    }
    columns.emplace_back(*name);
  }
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    const auto texts = Split(*line, ',');
    // When rows end in a carriage return and a line feed, the piece after the last row is a lone
    // line feed.
    const bool isBlank = texts.front().empty() || texts.front() == "\n";
    if (!isBlank) AddRow(texts);
  }
}

void CellGrid::AddRow(const std::vector<std::string_view>& texts) {
  const std::string_view id = Trim(texts.front());
  // The id counts as a cell here: three columns need four cells. Extra cells are ignored.
  if (texts.size() <= columns.size()) throw AssetError(fmt::format("row {} has too few cells", id));
  if (std::ranges::count(rowIds, id) > 0) throw AssetError(fmt::format("two rows have the id {}", id));

  // Only an id that prints back unchanged can be found by number: "7" can, "07" only as text.
  if (const auto number = TextCodec::TryParse<int>(id); number && std::to_string(*number) == id) {
    // Must come before the id is added, while the size is still the new row's index.
    numberedRows[*number] = rowIds.size();
  }
  rowIds.emplace_back(id);
  for (std::size_t i = 1; i <= columns.size(); ++i) {
    cells.push_back(
        {std::string(texts[i]), TextCodec::TryParse<int>(texts[i]), TextCodec::TryParse<float>(texts[i])});
  }
}

const CellGrid::Cell* CellGrid::Find(std::string_view column, int id) const {
  const auto row = numberedRows.find(id);
  return row == numberedRows.end() ? nullptr : InRow(row->second, column);
}

const CellGrid::Cell* CellGrid::Find(std::string_view column, std::string_view id) const {
  const auto row = std::ranges::find(rowIds, id);
  return row == rowIds.end() ? nullptr : InRow(row - rowIds.begin(), column);
}

const CellGrid::Cell* CellGrid::InRow(std::size_t row, std::string_view column) const {
  const auto found = std::ranges::find(columns, column);
  // With 3 columns, row 2 and column 1 give cell 2 * 3 + 1 = 7.
  return found == columns.end() ? nullptr : &cells[row * columns.size() + (found - columns.begin())];
}

}  // namespace brakkovar
