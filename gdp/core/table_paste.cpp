// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/table_paste.h"

#include "gdp/core/input_rules.h"
#include "shared/core/tabular.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace gdp {

namespace {

const QString Title = QStringLiteral("Вставка строк");
constexpr int64_t Huge = 1'000'000'000'000'000; // beyond every limit, so that no sum overflows
// A field in a message: enough to recognise it, not a whole line's worth.
constexpr qsizetype Quoted = 24;
// The lines a refusal names; the others are counted.
constexpr size_t Shown = 15;

QString cut(const QString &text) {
    return text.size() <= Quoted ? text : text.left(Quoted) + QChar(0x2026);
}

// Plain, no-break, narrow no-break and thin space, which can all separate groups of digits.
bool isGroupBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// The columns a row is read from, in the panel's order; ВВП and ВВП(1) are read by nobody.
enum Column { Year, Pr, Invest, Gos, Pe, Popul, Vvp, Nvvp, ColumnCount };
// The enum order does three jobs: it indexes Short, it is the field position when there is no
// heading, and it puts the six required columns first. A new column that is not required has to go
// after Popul.
constexpr int Needed = Popul + 1;
const std::array<QString, ColumnCount> Short = {"ГОД", "ПР", "ВИР", "Г", "ЧЭ", "НАС", "ВВП", "ВВП(1)"};

QString normalised(QString text) {
    text.replace(QLatin1Char('_'), QLatin1Char(' ')); // net_exports
    text = text.simplified().toLower();
    text.replace(QChar(0x0451), QChar(0x0435)); // ё
    text.replace(QStringLiteral(".)"), QStringLiteral(")"));
    while (text.endsWith(QLatin1Char(';')) || text.endsWith(QLatin1Char('.')) ||
           text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The headings each column is known by besides its short name, in any case:
// the program's own (the input window's captions, the record's fields) and
// those of English sources (gretl's series names cannot be Cyrillic).
struct KnownNames {
    Column column;
    QStringList names;
};
const std::array<KnownNames, ColumnCount> &knownNames() {
    static const std::array<KnownNames, ColumnCount> known = {{
        {Year, {"наблюдаемый период", "year", "obs"}},
        {Pr, {"потребительские расходы", "pr", "consumption", "cons", "c"}},
        {Invest,
         {"валовые инвестиционные расходы фирм", "валовые инвестиционные расходы", "invest", "investment",
          "inv", "i"}},
        {Gos, {"госзакупки товаров и услуг", "госзакупки", "gos", "government", "govt", "gov", "g"}},
        {Pe, {"чистый экспорт", "pe", "net exports", "netexports", "nx"}},
        {Popul, {"население", "popul", "population", "pop"}},
        {Vvp, {"валовой внутренний продукт", "vvp"}},
        {Nvvp, {"ввп на душу населения", "ввп (на 1 чел.)", "nvvp"}},
    }};
    return known;
}

// What a refused heading line adds: every heading known, and the order of
// the columns without one.
QString knownHeadings() {
    QStringList lines = {QStringLiteral("Столбцы узнаются по заголовкам, в любом регистре:")};
    for (const KnownNames &k : knownNames())
        lines << QStringLiteral("%1: %2%3")
                     .arg(Short[k.column], k.names.join(QStringLiteral(", ")),
                          k.column == Nvvp ? QStringLiteral(".") : QStringLiteral(";"));
    lines << QStringLiteral(
                 "Так же и «ПР - Потребительские расходы» или «Потребительские расходы (ПР)». ВВП и "
                 "ВВП(1) не вставляются: таблица считает их сама.")
          << QStringLiteral("Без строки заголовков столбцы идут по порядку: ГОД, ПР, ВИР, Г, ЧЭ, НАС.");
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<Column> columnNamed(const QString &heading) {
    static const std::map<QString, Column> names = [] {
        std::map<QString, Column> byName;
        for (const KnownNames &k : knownNames()) {
            byName.emplace(normalised(Short[k.column]), k.column);
            for (const QString &name : k.names)
                byName.emplace(normalised(name), k.column);
        }
        return byName;
    }();
    // "ЧЭ - Чистый Экспорт" and "Чистый экспорт (ЧЭ)" name it by either part.
    const QString text = normalised(heading);
    QStringList candidates = {text};
    static const QRegularExpression dash(QStringLiteral(" [-\u2013\u2014] "));
    for (const QString &part : text.split(dash))
        candidates << part.trimmed();
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open > 0 && text.endsWith(QLatin1Char(')'))) {
        candidates << text.left(open).trimmed() << text.mid(open + 1, text.size() - open - 2).trimmed();
    }
    for (const QString &c : candidates)
        if (const auto it = names.find(c); it != names.end()) return it->second;
    return std::nullopt;
}

// The limits of the input window's boxes, column by column.
QString limitFault(Column column, int64_t value) {
    return column >= Pr && column <= Popul ? figureFault(FigureColumn(column - Pr), value) : QString();
}

// Needs at least one year, in ascending order without repeats. Gives "1995 год", "1995 и 1996",
// "1995–1997 годы" or "1995, 1997 и 1999"; two neighbours are still joined by "и".
QString yearList(const std::vector<int16_t> &years) {
    if (years.size() == 1) return QStringLiteral("%1 год").arg(years[0]);
    QStringList texts;
    for (const int16_t y : years)
        texts << QString::number(y);
    // Works only because the years ascend and differ: 1995 to 1997 span 2 with three entries,
    // while 1995, 1997 and 1998 span 3.
    const bool consecutive = years.back() - years.front() == int(years.size()) - 1;
    if (years.size() > 2 && consecutive)
        return QStringLiteral("%1–%2 годы").arg(years.front()).arg(years.back());
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// Names just the two ends, so the list must be non-empty and without gaps, or the text would claim
// years that are not in it.
QString span(const std::vector<int16_t> &years) {
    return years.size() == 1 ? QString::number(years[0])
                             : QStringLiteral("%1–%2").arg(years.front()).arg(years.back());
}

core::Error refusal(const QString &text) {
    return {{text, core::Icon::Warning, Title}};
}

// Every faulty line once, in the order of the text, its faults together;
// `untold` lines more were counted and not kept. A refused heading adds the
// headings known.
core::Error lineRefusal(std::vector<LineFault> faults, int untold, bool headingRefused) {
    std::stable_sort(faults.begin(), faults.end(),
                     [](const LineFault &a, const LineFault &b) { return a.line < b.line; });
    QStringList lines;
    std::map<int, QString> byLine;
    for (const LineFault &f : faults) {
        QString &why = byLine[f.line];
        why += (why.isEmpty() ? QString() : QStringLiteral("; ")) + f.why;
    }
    for (const auto &[line, why] : byLine) {
        if (size_t(lines.size()) == Shown) break;
        lines << QStringLiteral("строка %1: %2").arg(line).arg(why);
    }
    if (const int more = int(byLine.size() - std::min(byLine.size(), Shown)) + untold; more > 0)
        lines << QStringLiteral("…и ещё строк: %1").arg(more);
    if (headingRefused) lines << QString() << knownHeadings();
    return refusal(QStringLiteral("Строки не вставлены, таблица не изменилась.\r\n") +
                   lines.join(QStringLiteral("\r\n")));
}

} // namespace

FieldNumber wholeNumber(const QString &field) {
    const QString text = field.trimmed(); // no-break spaces too
    if (text.isEmpty()) return {std::nullopt, QStringLiteral("пусто"), {}};
    const auto notNumber = [&] {
        return FieldNumber{std::nullopt, QStringLiteral("«%1» — не число").arg(cut(text)), {}};
    };
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('-') || text[0] == QChar(0x2212) || text[0] == QLatin1Char('+')) {
        negative = text[0] != QLatin1Char('+');
        ++i;
    }
    int64_t value = 0;
    int digits = 0, fraction = 0;
    bool fractionZero = true, mark = false;
    QString read = negative ? QStringLiteral("-") : QString();
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - '0';
            if (mark) {
                ++fraction;
                fractionZero = fractionZero && d == 0;
            } else {
                value = std::min(Huge, value * 10 + d);
                ++digits;
                if ((value > 0 || d > 0) && read.size() <= Quoted + 1) read += c;
            }
        } else if (!mark && (c == QLatin1Char(',') || c == QLatin1Char('.')) && digits > 0) {
            mark = true;
        } else if (!mark && isGroupBlank(c) && digits > 0 && i + 1 < text.size() && text[i + 1].isDigit()) {
            continue;
        } else {
            return notNumber();
        }
    }
    if (digits == 0 || (mark && fraction == 0)) return notNumber();
    if (!fractionZero) return {std::nullopt, QStringLiteral("«%1» — дробное число").arg(cut(text)), {}};
    if (fraction == 3 && digits <= 3)
        return {std::nullopt,
                QStringLiteral("«%1» — неясно, дробь это или тысячи; уберите знак после %2")
                    .arg(cut(text))
                    .arg(value),
                {}};
    if (value == 0) read = QStringLiteral("0");
    return {negative ? -value : value, QString(), cut(read)};
}

QChar separatorOf(const QString &text) {
    const auto separating = [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char(';') || c == QLatin1Char(',');
    };
    bool tab = false, semicolon = false, comma = false;
    bool quoted = false, fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote is one quote of the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (tab || semicolon || comma) break;
            fieldStart = true;
        } else if (separating(c)) {
            tab = tab || c == QLatin1Char('\t');
            semicolon = semicolon || c == QLatin1Char(';');
            comma = comma || c == QLatin1Char(',');
            fieldStart = true;
        } else if (c == QLatin1Char('"') && fieldStart) {
            quoted = true; // as readSeparated takes a quote: only where a field starts
        } else if (c != QLatin1Char(' ')) {
            fieldStart = false;
        }
    }
    return tab ? QLatin1Char('\t') : semicolon ? QLatin1Char(';') : QLatin1Char(',');
}

PastedTable readPastedTable(const QString &text, QChar separator) {
    PastedTable table;
    const QList<core::Record> records = core::readRecords(text, separator);
    std::array<int, ColumnCount> at{};
    for (int c = 0; c < ColumnCount; ++c)
        at[size_t(c)] = c;
    bool headingSeen = false;
    // A refusal shows the first faulty lines: the rest are only counted, so
    // that a text of many bad lines costs no more than a few.
    const auto fault = [&table](int line, const QString &why) {
        if (table.faults.size() < Shown)
            table.faults.push_back({line, why});
        else
            ++table.untold;
    };
    for (const auto &[line, record] : records) {
        if (std::all_of(record.begin(), record.end(), [](const QString &f) { return f.trimmed().isEmpty(); }))
            continue;
        const bool first = !headingSeen;
        if (first) {
            headingSeen = true;
            std::array<int, ColumnCount> named;
            named.fill(-1);
            bool any = false;
            QStringList twice;
            for (int i = 0; i < record.size(); ++i)
                if (const auto column = columnNamed(record[i])) {
                    any = true;
                    if (named[*column] >= 0) twice << Short[*column];
                    named[*column] = i;
                }
            if (any) {
                QStringList missing, faults;
                for (int c = 0; c < Needed; ++c)
                    if (named[size_t(c)] < 0) missing << Short[size_t(c)];
                if (!missing.isEmpty()) faults << QStringLiteral("нет столбца %1").arg(missing.join(", "));
                if (!twice.isEmpty()) faults << QStringLiteral("столбец %1 дважды").arg(twice.join(", "));
                if (!faults.isEmpty()) {
                    fault(line, faults.join(QStringLiteral("; ")));
                    table.headingRefused = true;
                }
                at = named;
                continue;
            }
        }
        QStringList faults;
        std::array<int64_t, Needed> values{};
        QString yearText;
        for (int c = 0; c < Needed; ++c) {
            const int i = at[size_t(c)];
            if (i < 0) continue; // reported with the heading
            if (i >= record.size()) {
                faults << QStringLiteral("нет поля %1").arg(Short[size_t(c)]);
                continue;
            }
            const FieldNumber number = wholeNumber(record[i]);
            if (!number.value) {
                faults << Short[size_t(c)] + QLatin1Char(' ') + number.why;
                continue;
            }
            values[size_t(c)] = *number.value;
            if (c == Year) yearText = number.text;
            // A value held at the bound shows as it was written.
            if (QString why = limitFault(Column(c), *number.value); !why.isEmpty())
                faults << why.replace(QString::number(*number.value), number.text);
        }
        if (!faults.isEmpty()) {
            fault(line, faults.join(QStringLiteral("; ")));
            // A first line without a digit names columns, by names the paste does not know.
            const auto hasDigit = [](const QString &f) {
                return std::any_of(f.begin(), f.end(), [](QChar c) { return c.isDigit(); });
            };
            if (first && std::none_of(record.begin(), record.end(), hasDigit)) table.headingRefused = true;
            continue;
        }
        if (std::any_of(at.begin(), at.begin() + Needed, [](int i) { return i < 0; })) continue;
        const Figures f{int32_t(values[Pr]), int32_t(values[Invest]), int32_t(values[Gos]),
                        int32_t(values[Pe]), int32_t(values[Popul])};
        table.rows.push_back({line, values[Year], yearText, f});
    }
    return table;
}

namespace {

// What a paste is planned against: the table's rows and the years low to
// high that a pasted row may bring, from the table's first year when it has
// rows, else from the range the input window offers.
struct Target {
    Target(const Base &table, int16_t ic, int16_t yfirst, int16_t ylast)
        : base(table), count(std::clamp(ic - 1, 0, MaxRows)) {
        const std::vector<int> offered = offeredYears(yfirst, ylast, count);
        lastYear = count > 0 ? base[size_t(count)].year : 0;
        low = count > 0 ? base[1].year : (offered.empty() ? 1 : offered.front());
        high = std::max(offered.empty() ? low : offered.back(), lastYear);
    }
    // The row of `year`, from 1, or 0 when the table has none.
    int rowOf(int64_t year) const {
        for (int r = 1; r <= count; ++r)
            if (base[size_t(r)].year == year) return r;
        return 0;
    }

    const Base &base;
    int count = 0;
    int lastYear = 0; // 0 when the table is empty
    int low = 0, high = 0;
};

core::Error titled(core::Error error) {
    error.message.title = Title;
    return error;
}

std::vector<PastedRow> byYear(std::vector<PastedRow> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PastedRow &a, const PastedRow &b) { return a.year < b.year; });
    return rows;
}

// "после 1996 (строка 2) пропущен год 1997", or the years skipped.
QString skippedAfter(const PastedRow &previous, const PastedRow &row) {
    const QString after = QStringLiteral("после %1 (строка %2) ").arg(previous.year).arg(previous.line);
    if (row.year == previous.year + 2)
        return after + QStringLiteral("пропущен год %1").arg(previous.year + 1);
    return after + QStringLiteral("пропущены годы %1–%2").arg(previous.year + 1).arg(row.year - 1);
}

// The years, rows in their order: each within the target's range, a year the
// table lacks only after its last one, and each once and next to the one
// before it among the years that are within.
std::vector<LineFault> yearFaults(const Target &target, const std::vector<PastedRow> &rows) {
    std::vector<LineFault> faults;
    const PastedRow *previous = nullptr;
    for (const PastedRow &row : rows) {
        if (row.year < target.low || row.year > target.high) {
            faults.push_back({row.line, QStringLiteral("год %1 вне диапазона %2–%3")
                                            .arg(row.yearText)
                                            .arg(target.low)
                                            .arg(target.high)});
            continue;
        }
        if (target.count > 0 && row.year < target.lastYear && !target.rowOf(row.year)) {
            faults.push_back(
                {row.line, QStringLiteral("года %1 нет в таблице, а новые годы идут только после %2")
                               .arg(row.year)
                               .arg(target.lastYear)});
            continue;
        }
        if (previous && previous->year == row.year)
            faults.push_back(
                {row.line, QStringLiteral("год %1 уже есть в строке %2").arg(row.year).arg(previous->line)});
        else if (previous && row.year > previous->year + 1)
            faults.push_back({row.line, skippedAfter(*previous, row)});
        previous = &row;
    }
    return faults;
}

// The rows of the years the table does not hold yet, in the order of the years.
std::vector<const PastedRow *> newYears(const Target &target, const std::vector<PastedRow> &rows) {
    std::vector<const PastedRow *> added;
    for (const PastedRow &row : rows)
        if (!target.rowOf(row.year)) added.push_back(&row);
    return added;
}

// The new years and those skipped between the table's last year and the
// first of them must fit the rows left.
std::optional<core::Error> roomFault(const Target &target, const std::vector<const PastedRow *> &added) {
    if (added.empty()) return std::nullopt;
    const int gap =
        target.count > 0 ? int(std::max<int64_t>(0, added.front()->year - target.lastYear - 1)) : 0;
    const int free = MaxRows - target.count;
    if (gap + int(added.size()) <= free) return std::nullopt;
    return titled(noRoom(free, gap + int(added.size())));
}

// The new years as the input window's Adds would append them, one after the
// other on a copy of the table: the rows in order, the skipped years filled
// among them, and the year range after the last.
struct Adds {
    std::vector<PlannedRow> rows;
    std::vector<int16_t> filled;
    int16_t yfirst = 0, ylast = 0;
};
core::Result<Adds> plannedAdds(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                               const std::vector<const PastedRow *> &added) {
    Adds adds{{}, {}, yfirst, ylast};
    Base after = base;
    int16_t afterIc = ic;
    for (const PastedRow *row : added) {
        const auto one = planAdd(after, afterIc, adds.yfirst, adds.ylast, int16_t(row->year), row->figures);
        if (!one.ok()) return titled(one.error());
        for (const PlannedRow &r : one->rows) {
            if (r.year != row->year) adds.filled.push_back(r.year);
            adds.rows.push_back(r);
            if (auto stored = massign(after, afterIc, r.figures, r.year); !stored.ok())
                return titled(stored.error());
        }
        adds.yfirst = one->yfirst;
        adds.ylast = one->ylast;
    }
    return adds;
}

// The rows of the years the table holds that the paste gives other figures;
// a year pasted as the table has it is left alone.
std::vector<ReplacedRow> replacements(const Target &target, const std::vector<PastedRow> &rows) {
    std::vector<ReplacedRow> replaced;
    for (const PastedRow &row : rows)
        if (const int r = target.rowOf(row.year); r && row.figures != figuresOf(target.base[size_t(r)]))
            replaced.push_back({r, row.figures});
    return replaced;
}

// "Добавить 2 года (1998–1999)?", "Заменить данные за 1996 год?" or both,
// and the years that copies of the table's last row fill.
core::Message question(const Target &target, const PastePlan &plan) {
    std::vector<int16_t> addedYears, replacedYears;
    for (const PlannedRow &r : plan.added)
        addedYears.push_back(r.year);
    for (const ReplacedRow &r : plan.replaced)
        replacedYears.push_back(target.base[size_t(r.row)].year);
    QString text;
    if (!plan.added.empty() && plan.replaced.empty())
        text = QStringLiteral("Добавить %1 (%2)?").arg(yearsCount(int(addedYears.size())), span(addedYears));
    else if (plan.added.empty())
        text = QStringLiteral("Заменить данные за %1?").arg(yearList(replacedYears));
    else
        text = QStringLiteral("Добавить %1 и заменить данные за %2?")
                   .arg(yearsCount(int(addedYears.size())), yearList(replacedYears));
    if (!plan.filled.empty())
        text += (plan.filled.size() == 1
                     ? QStringLiteral("\r\nПропущенный %1 год будет заполнен копией данных за %2 год.")
                     : QStringLiteral("\r\nПропущенные %1 годы будут заполнены копией данных за %2 год."))
                    .arg(span(plan.filled))
                    .arg(target.lastYear);
    return {text, core::Icon::Information, Title};
}

} // namespace

core::Result<PastePlan> planPaste(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                                  const PastedTable &table) {
    if (table.rows.empty() && table.faults.empty())
        return refusal(
            QStringLiteral("В буфере обмена нет строк таблицы: нужны столбцы ГОД, ПР, ВИР, Г, ЧЭ и НАС."));
    if (table.rows.size() > size_t(MaxRows))
        return refusal(QStringLiteral("Вставляется строк: %1, а в таблице помещается не более %2 лет.\r\n"
                                      "Таблица не изменилась.")
                           .arg(table.rows.size())
                           .arg(MaxRows));
    const Target target(base, ic, yfirst, ylast);
    const std::vector<PastedRow> rows = byYear(table.rows);

    std::vector<LineFault> faults = table.faults;
    for (LineFault &f : yearFaults(target, rows))
        faults.push_back(std::move(f));
    if (!faults.empty()) return lineRefusal(faults, table.untold, table.headingRefused);

    const std::vector<const PastedRow *> added = newYears(target, rows);
    if (auto full = roomFault(target, added)) return *full;
    const auto adds = plannedAdds(base, ic, yfirst, ylast, added);
    if (!adds.ok()) return adds.error();

    PastePlan plan{adds->rows, adds->filled, replacements(target, rows), adds->yfirst, adds->ylast, {}};
    if (plan.added.empty() && plan.replaced.empty())
        return core::Error{{QStringLiteral("Вставленные строки совпадают с таблицей: менять нечего."),
                            core::Icon::Information, Title}};
    plan.question = question(target, plan);
    return plan;
}

core::Error tooLongToPaste() {
    return refusal(QStringLiteral("Текст в буфере обмена слишком длинный для 20 строк таблицы (с заголовками "
                                  "они занимают не больше %1 знаков).\r\nСтроки не вставлены, таблица не "
                                  "изменилась.")
                       .arg(QLocale(QLocale::Russian, QLocale::Russia).toString(qlonglong(LongestPaste))));
}

core::Result<PastePlan> planPastedText(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                                       const QString &text) {
    if (text.size() > LongestPaste) return tooLongToPaste();
    return planPaste(base, ic, yfirst, ylast, readPastedTable(text, separatorOf(text)));
}

QString yearsCount(int count) {
    const int tens = count % 100, ones = count % 10;
    // Russian plural forms: 11 to 14 take "лет" whatever their last digit, so they are tested
    // before it. Thus 21 gives "год", 22 "года", and 111 "лет".
    const char *word = tens >= 11 && tens <= 14 ? "лет"
                       : ones == 1              ? "год"
                       : ones >= 2 && ones <= 4 ? "года"
                                                : "лет";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

} // namespace gdp
