// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of up to 20 consecutive years that the main window keeps, and the
// database file it is loaded from and saved to.

#include "gdp/core/MM.h"
#include "gdp/core/year_rec.h"
#include "shared/core/recordfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <iosfwd>
#include <optional>

namespace gdp {

inline constexpr int MaxRows = 20;

// Rows 1 to 20; row 0 is unused so that row r is record r of the file.
using Base = std::array<YearRec, MaxRows + 1>;

// Why the table cannot take a row, and the warnings that say so.
enum class YearTableError { TableFull, NoPopulation };
constexpr core::ErrorDomain errorDomain(YearTableError) {
    return "YearTableError";
}
std::ostream &operator<<(std::ostream &out, YearTableError code); // YearTableError::TableFull
// "В таблице нет места: ...": `needed` rows do not fit the `free` ones.
core::Error noRoom(int free, int needed);
// "Население равно 0: ...": GDP per head would have no value.
core::Error noPopulation();

// The figures of one year as typed: the four components and the population.
struct Figures {
    int32_t pr = 0, invest = 0, gos = 0, pe = 0, popul = 1;
    bool operator==(const Figures &) const = default;
};

// Appends a year at row ic, computing GDP and GDP per head. A full table or a
// population of 0 stores nothing. The figures come in the order of the main
// window's Massign, or as the Figures of a year.
core::Result<void> massign(Base &base, int16_t &ic, int32_t popul, int32_t gos, int32_t invest, int32_t pr,
                           int32_t pe, int16_t year);
core::Result<void> massign(Base &base, int16_t &ic, const Figures &figures, int16_t year);

// The years a new database takes: from 1990 to this year by the clock, and
// at least to 2010, so that a clock set back still offers them.
void setNewDatabaseYears(MM &mm, int thisYear);

// What the graph command hands the graph window: the five money series of
// rows 1 to ic - 1, and 0 in every slot after them.
void copySeries(const Base &base, int16_t ic, MM &mm);

// Rows 1 to ic - 1 become empty records; ic becomes 1.
void clearBase(Base &base, int16_t &ic);

// The texts of a row in the eight panel columns: year, pr, invest, gos, pe,
// popul, vvp, nvvp.
QStringList panelItems(const YearRec &rec);

// Reads records 1 to 20 of the database into base and sets ic and the year
// range. An empty database (first year 0) changes nothing. Returns the number
// of rows loaded; on an error, a missing file included, nothing changes.
core::Result<int> loadBase(const core::FilePath &path, Base &base, int16_t &ic, MM &mm);
// The same from records wherever they come from.
core::Result<int> loadBase(const core::ReadRecord &read, Base &base, int16_t &ic, MM &mm);

// Writes rows 1 to ic - 1 as records 1 to ic - 1 and ends the data there:
// when the file holds a record after them that does not end it already (a
// year a removal took from the table, the rest of a longer database), an
// empty record takes its place, so that the next load shows the table as it
// was saved. What lies after that stays: the file is never shortened. A
// table of 20 rows needs no end. With nothing to write the file is not touched.
[[nodiscard]] core::Result<void> saveBase(const core::FilePath &path, const Base &base, int16_t ic);
// The records such a save writes over a file whose record ic holds the year
// `nextYear` (0 when the file has no such record or it ends the data).
QList<QByteArray> baseRecords(const Base &base, int16_t ic, int16_t nextYear = 0);

// Where the database named by fname lies: a bare name is a file in the folder.
core::FilePath databasePath(const core::FilePath &folder, const core::FilePath &fname);
// The file name without its folder.
core::FilePath bareName(const core::FilePath &fname);

// Where a save of a table with rows goes: the database fname names in the
// folder, or, with no database, the warning that refuses the save.
core::Result<core::FilePath> savePath(const core::FilePath &folder, const core::FilePath &fname);

// Where the new database a typed name makes goes: "NAME.txt" in the folder,
// or the warning that tells why the name cannot name one.
core::Result<core::FilePath> newBasePath(const core::FilePath &folder, const QString &name);

} // namespace gdp
