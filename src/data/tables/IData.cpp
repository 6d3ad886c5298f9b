/*
 * Loads a table from its CSV asset and answers for cells that are not there. The typed getters go
 * through CellAt, which first maps the id with RowId; GetProperty with a text id looks the row up
 * directly, without that mapping.
 */
#include "data/tables/IData.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace brakkovar {

void IData::InitData(std::string fileName) {
  const std::string text = Assets::Read(fileName + ".csv");
  // If parsing throws, the old table, row count and name all stay, since each is replaced only
  // after this succeeds.
  DataTable = Reading(fileName, [&] { return CellGrid(text); });
  DataRow = static_cast<int>(DataTable.RowIds().size());
  FileName = std::move(fileName);
}

const std::string& IData::GetProperty(std::string_view name, std::string_view id) const {
  const CellGrid::Cell* cell = DataTable.Find(name, id);
  return (cell != nullptr ? *cell : Missing(name, id)).text;
}

int IData::Int(std::string_view column, TableRow row) const {
  const CellGrid::Cell& cell = CellAt(column, row);
  // A cell whose text is no whole number has no integer, and Require then throws.
  return TextCodec::Require(cell.integer, cell.text);
}

float IData::Float(std::string_view column, TableRow row) const {
  const CellGrid::Cell& cell = CellAt(column, row);
  return TextCodec::Require(cell.decimal, cell.text);
}

const CellGrid::Cell& IData::CellAt(std::string_view column, TableRow row) const {
  const int id = RowId(row.id);
  const CellGrid::Cell* cell = DataTable.Find(column, id);
  return cell != nullptr ? *cell : Missing(column, std::to_string(id));
}

const CellGrid::Cell& IData::Missing(std::string_view column, std::string_view id) const {
  Log::Error("<color=yellow>This File : {} key : {} and {} is missing! Please Check Data File.</color>",
             FileName, id, column);
  // The shared empty cell lets callers keep a reference.
  return Forever<const CellGrid::Cell>();
}

}  // namespace brakkovar
