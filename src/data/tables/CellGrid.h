// The cells of a design table. Rows end at carriage returns and cells at commas; the first row names the
// columns, and the first cell of each later row is its id. Numbers are parsed once, when the text is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brakkovar {

class CellGrid {
 public:
  struct Cell {
    std::string text;
    std::optional<int> integer;
    std::optional<float> decimal;
  };

  CellGrid() = default;
  // Throws for a row that is too short, and for a column name or a row id that occurs twice.
  explicit CellGrid(std::string_view text);

  const Cell* Find(std::string_view column, int id) const;
  const Cell* Find(std::string_view column, std::string_view id) const;

  // In the order of the file.
  const std::vector<std::string>& RowIds() const { return rowIds; }

 private:
  void AddRow(const std::vector<std::string_view>& texts);
  const Cell* InRow(std::size_t row, std::string_view column) const;

  std::vector<std::string> columns;  // without the id column
  std::vector<std::string> rowIds;
  std::unordered_map<int, std::size_t> numberedRows;
  std::vector<Cell> cells;  // row after row
};

}  // namespace brakkovar
