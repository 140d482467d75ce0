// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/year_table.h"

#include "shared/core/conv.h"

#include <algorithm>
#include <cerrno>
#include <ostream>

namespace gdp {

// Holds the operations on the GDP table in memory and on its record file. Rows count from 1 and ic
// is the next free one, so the table fills rows 1 to ic - 1 and is full when ic is MaxRows + 1.
// massign appends a row, loadBase replaces the table and sets ic and the year range, and saveBase
// writes the rows back. In the file a record whose year is 0 ends the table, and loading and
// saving both rely on that. Refusals return as errors carrying the message to show.
std::ostream &operator<<(std::ostream &out, YearTableError code) {
    using enum YearTableError;
    return core::printCode(out, code, {{TableFull, "TableFull"}, {NoPopulation, "NoPopulation"}});
}

core::Error noRoom(int free, int needed) {
    return {
        {QStringLiteral("В таблице нет места: в ней помещается не более %1 лет, свободно строк: %2, а нужно: "
                        "%3.")
             .arg(MaxRows)
             .arg(free)
             .arg(needed),
         core::Icon::Warning, QStringLiteral("Добавление")},
        YearTableError::TableFull};
}

core::Error noPopulation() {
    return {{QStringLiteral("Население равно 0: ВВП на душу населения не вычисляется.\r\n"
                            "Введите численность населения."),
             core::Icon::Warning, QStringLiteral("Добавление")},
            YearTableError::NoPopulation};
}

// Both refusals come before the first write, so a failed call leaves base and ic as they were.
// With pr 1500, invest 300, gos 200, pe -50 and popul 148, vvp is 1950 and nvvp about 13.18.
core::Result<void> massign(Base &base, int16_t &ic, int32_t popul, int32_t gos, int32_t invest, int32_t pr,
                           int32_t pe, int16_t year) {
    if (ic > MaxRows) return noRoom(MaxRows + 1 - ic, 1);
    if (popul == 0) return noPopulation();
    YearRec &row = base[size_t(ic)];
    row.popul = popul;
    row.gos = gos;
    row.invest = invest;
    row.pr = pr;
    row.pe = pe;
    // Summed in the given order, wrapping like 32-bit hardware rather than
    // overflowing; the input window's limits keep it far from the edge.
    row.vvp = int32_t(uint32_t(gos) + uint32_t(invest) + uint32_t(pr) + uint32_t(pe));
    // Billions of roubles over millions of people give thousands per person. The check for a zero
    // population above keeps this division defined.
    row.nvvp = float(double(row.vvp) / double(popul));
    row.year = year;
    ++ic;
    return {};
}

core::Result<void> massign(Base &base, int16_t &ic, const Figures &f, int16_t year) {
    return massign(base, ic, f.popul, f.gos, f.invest, f.pr, f.pe, year);
}

void setNewDatabaseYears(MM &mm, int thisYear) {
    mm.yfirst = 1990;
    // The clamp also makes the cast to int16_t lossless: 2005 gives 2010, 2024 stays 2024.
    mm.ylast = int16_t(std::clamp(thisYear, 2010, 32767));
}

void copySeries(const Base &base, int16_t ic, MM &mm) {
    for (int r = 1; r <= MaxRows; ++r) {
        // Past the table's rows the series are 0: what an earlier, longer or
        // closed table left there is no figure of this one.
        const YearRec row = r < ic ? base[size_t(r)] : YearRec{};
        mm.mvvp[size_t(r)] = row.vvp;
        mm.mpr[size_t(r)] = row.pr;
        mm.minvest[size_t(r)] = row.invest;
        mm.mgos[size_t(r)] = row.gos;
        mm.mpe[size_t(r)] = row.pe;
    }
}

// Setting ic to 1 is what makes the table empty; the rows it held are reset to emptyRecord, whose
// year is 0.
void clearBase(Base &base, int16_t &ic) {
    for (int r = 1; r < ic && r <= MaxRows; ++r)
        base[size_t(r)] = emptyRecord();
    ic = 1;
}

QStringList panelItems(const YearRec &rec) {
    using core::numText;
    return {numText(rec.year), numText(rec.pr),    numText(rec.invest), numText(rec.gos),
            numText(rec.pe),   numText(rec.popul), numText(rec.vvp),    numText(rec.nvvp)};
}

core::Result<int> loadBase(const core::FilePath &path, Base &base, int16_t &ic, MM &mm) {
    // A database is read where it is: a name that names no file (mistyped, a
    // pattern, gone since it was chosen) must not leave an empty file behind.
    return loadBase(core::recordsOf(core::RecordFile(path, RecordLength), core::Missing::Report), base, ic,
                    mm);
}

core::Result<int> loadBase(const core::ReadRecord &readRecord, Base &base, int16_t &ic, MM &mm) {
    // Records are decoded into a copy, so a read that fails halfway leaves base, ic and mm
    // untouched.
    Base read = base;
    for (int r = 1; r <= MaxRows; ++r) {
        const auto bytes = readRecord(r);
        if (!bytes.ok()) return bytes.error();
        read[size_t(r)] = decode(bytes.value());
        // An empty database leaves the table whole: a zero first row under
        // rows still shown would make the next save empty the file.
        if (read[1].year == 0) return 0;
    }
    base = read;
    mm.yfirst = base[1].year;
    int r = 1;
    // Stops at the first zero year or past the last row. Years 1990, 1991, 1992, 0 end with r at
    // 4: ylast is 1992, ic is 4 and 3 is returned. Row 1 is known to be non-zero here, so r - 1 is
    // at least 1.
    while (r <= MaxRows && base[size_t(r)].year != 0)
        ++r;
    mm.ylast = base[size_t(r - 1)].year;
    ic = int16_t(r);
    return r - 1;
}

QList<QByteArray> baseRecords(const Base &base, int16_t ic, int16_t nextYear) {
    QList<QByteArray> records;
    for (int r = 1; r < ic && r <= MaxRows; ++r)
        records.append(encode(base[size_t(r)]));
    // When the file has a used record just after the saved rows, an empty one must overwrite it,
    // or the next load would run on into old rows. Saving 3 rows over 5 blanks record 4; record 5
    // may stay, since loading stops before it. A full table needs no end mark.
    if (nextYear != 0 && records.size() < MaxRows) records.append(encode(emptyRecord()));
    return records;
}

core::Result<void> saveBase(const core::FilePath &path, const Base &base, int16_t ic) {
    const core::RecordFile file(path, RecordLength);
    const int rows = std::clamp(ic - 1, 0, MaxRows);
    int16_t nextYear = 0;
    if (rows < MaxRows) {
        // A file that is not there yet holds nothing to end.
        const auto next = file.read(rows + 1, core::Missing::Report);
        if (next.ok())
            nextYear = decode(next.value()).year;
        else if (!(next.error().code == core::Errno{ENOENT}))
            return next.error();
    }
    const QList<QByteArray> records = baseRecords(base, ic, nextYear);
    // No rows and no old record to end: nothing is written.
    if (records.isEmpty()) return {};
    return file.write(1, records);
}

core::FilePath databasePath(const core::FilePath &folder, const core::FilePath &fname) {
    return fname.isAbsolute() ? fname : folder / fname;
}

core::FilePath bareName(const core::FilePath &fname) {
    return fname.fileName();
}

namespace {

// Returns the reason a name is refused, or nullopt when it passes. Trimming serves only the empty
// and dot checks; the characters are checked in the name as typed.
std::optional<QString> badBaseName(const QString &name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("Имя базы не может быть пустым.");
    if (trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return QStringLiteral("Имя «%1» не может быть именем файла.").arg(name);
    for (const QChar ch : name) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return QStringLiteral("Имя базы не может содержать управляющие символы.");
        if (QStringLiteral("/\\:*?").contains(ch))
            return QStringLiteral("Имя базы не может содержать символ «%1».\r\n"
                                  "Недопустимы символы / \\ : * ?")
                .arg(ch);
    }
    return std::nullopt;
}

} // namespace

core::Result<core::FilePath> savePath(const core::FilePath &folder, const core::FilePath &fname) {
    if (fname.isEmpty())
        return core::Error{
            {QStringLiteral("База не открыта: создайте новую (Новый) или откройте её (Открыть)."),
             core::Icon::Warning, QStringLiteral("Ошибка")}};
    // Only the file name is kept, so a base opened by a path elsewhere is saved into folder.
    return databasePath(folder, bareName(fname));
}

core::Result<core::FilePath> newBasePath(const core::FilePath &folder, const QString &name) {
    if (const auto why = badBaseName(name))
        return core::Error{{*why, core::Icon::Warning, QStringLiteral("Новая база")}};
    return databasePath(folder, name + QStringLiteral(".txt"));
}

} // namespace gdp
