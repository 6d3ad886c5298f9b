// The base of the design tables under assets/Data/. A missing cell is logged and reads as the empty text; a
// getter of a number, a flag or an enumeration then throws, and a getter of a list gives the empty list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/codecs/TextCodec.h"
#include "data/services/SingletonBase.h"
#include "data/tables/CellGrid.h"
#include "engine/core/NamedEnum.h"

namespace brakkovar {

// A row id, which for some tables is the value of an enumeration.
struct TableRow {
  constexpr TableRow(int id) : id(id) {}
  template <NamedEnum E>
  constexpr TableRow(E member) : id(static_cast<int>(member)) {}

  int id;
};

class IData {
 public:
  virtual ~IData() = default;

  // Loads the asset at that path, without its ending. Throws when it is absent or malformed.
  void InitData(std::string fileName);
  void RefreshData() { InitData(FileName); }
  // For loading a table ahead of its first use.
  void JustInit() const {}

  const std::string& GetProperty(std::string_view name, int id) const { return Text(name, id); }
  const std::string& GetProperty(std::string_view name, std::string_view id) const;

  int GetDataRow() const { return DataRow; }
  const std::vector<std::string>& RowIds() const { return DataTable.RowIds(); }

  int DataRow = 0;

 protected:
  const std::string& Text(std::string_view column, TableRow row) const { return CellAt(column, row).text; }
  int Int(std::string_view column, TableRow row) const;
  float Float(std::string_view column, TableRow row) const;
  bool Flag(std::string_view column, TableRow row) const { return TextCodec::Parse<bool>(Text(column, row)); }

  template <NamedEnum E>
  E Enum(std::string_view column, TableRow row) const {
    return ParseEnum<E>(Text(column, row));
  }

  template <class T>
  std::vector<T> List(std::string_view column, TableRow row) const {
    return TextCodec::ParseList<T>(Text(column, row));
  }

 private:
  // The row that answers for an id.
  virtual int RowId(int id) const { return id; }

  const CellGrid::Cell& CellAt(std::string_view column, TableRow row) const;
  const CellGrid::Cell& Missing(std::string_view column, std::string_view id) const;

  CellGrid DataTable;
  std::string FileName;
};

// A table with an Instance(), read on first use from the asset named after its class.
template <class Self>
class DesignTable : public IData, public SingletonBase<Self> {
 protected:
  explicit DesignTable(std::string fileName = "Data/" + TypeName(typeid(Self))) {
    InitData(std::move(fileName));
  }
};

}  // namespace brakkovar
