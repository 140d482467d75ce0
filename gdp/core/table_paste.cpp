// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/table_paste.h"

#include "gdp/core/input_rules.h"
#include "shared/core/tabular.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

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

bool isGroupBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// The columns a row is read from, in the panel's order; ВВП and ВВП(1) are read by nobody.
enum Column { Year, Pr, Invest, Gos, Pe, Popul, Vvp, Nvvp, ColumnCount };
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

QString yearList(const std::vector<int16_t> &years) {
    if (years.size() == 1) return QStringLiteral("%1 год").arg(years[0]);
    QStringList texts;
    for (const int16_t y : years)
        texts << QString::number(y);
    const bool consecutive = years.back() - years.front() == int(years.size()) - 1;
    if (years.size() > 2 && consecutive)
        return QStringLiteral("%1–%2 годы").arg(years.front()).arg(years.back());
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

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

core::Result<PastePlan> planPaste(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                                  const PastedTable &table) {
    std::vector<PastedRow> rows = table.rows;
    if (rows.empty() && table.faults.empty())
        return refusal(
            QStringLiteral("В буфере обмена нет строк таблицы: нужны столбцы ГОД, ПР, ВИР, Г, ЧЭ и НАС."));
    if (rows.size() > size_t(MaxRows))
        return refusal(QStringLiteral("Вставляется строк: %1, а в таблице помещается не более %2 лет.\r\n"
                                      "Таблица не изменилась.")
                           .arg(rows.size())
                           .arg(MaxRows));
    const int count = std::clamp(ic - 1, 0, MaxRows);
    const std::vector<int> offered = offeredYears(yfirst, ylast, count);
    const int low = count > 0 ? base[1].year : (offered.empty() ? 1 : offered.front());
    const int high =
        std::max(offered.empty() ? low : offered.back(), count > 0 ? int(base[size_t(count)].year) : 0);
    const int lastYear = count > 0 ? base[size_t(count)].year : 0;
    const auto rowOf = [&](int64_t year) {
        for (int r = 1; r <= count; ++r)
            if (base[size_t(r)].year == year) return r;
        return 0;
    };

    std::stable_sort(rows.begin(), rows.end(),
                     [](const PastedRow &a, const PastedRow &b) { return a.year < b.year; });
    std::vector<LineFault> faults = table.faults;
    const PastedRow *previous = nullptr;
    for (const PastedRow &row : rows) {
        if (row.year < low || row.year > high) {
            faults.push_back(
                {row.line,
                 QStringLiteral("год %1 вне диапазона %2–%3").arg(row.yearText).arg(low).arg(high)});
            continue;
        }
        if (count > 0 && row.year < lastYear && !rowOf(row.year)) {
            faults.push_back(
                {row.line, QStringLiteral("года %1 нет в таблице, а новые годы идут только после %2")
                               .arg(row.year)
                               .arg(lastYear)});
            continue;
        }
        if (previous && previous->year == row.year)
            faults.push_back(
                {row.line, QStringLiteral("год %1 уже есть в строке %2").arg(row.year).arg(previous->line)});
        else if (previous && row.year > previous->year + 1)
            faults.push_back({row.line, row.year == previous->year + 2
                                            ? QStringLiteral("после %1 (строка %2) пропущен год %3")
                                                  .arg(previous->year)
                                                  .arg(previous->line)
                                                  .arg(previous->year + 1)
                                            : QStringLiteral("после %1 (строка %2) пропущены годы %3–%4")
                                                  .arg(previous->year)
                                                  .arg(previous->line)
                                                  .arg(previous->year + 1)
                                                  .arg(row.year - 1)});
        previous = &row;
    }
    if (!faults.empty()) return lineRefusal(faults, table.untold, table.headingRefused);

    PastePlan plan;
    plan.yfirst = yfirst;
    plan.ylast = ylast;
    // The new years go in as Adds, one after the other, on a copy of the table.
    Base after = base;
    int16_t afterIc = ic;
    std::vector<const PastedRow *> added;
    for (const PastedRow &row : rows)
        if (!rowOf(row.year)) added.push_back(&row);
    if (!added.empty()) {
        const int gap = count > 0 ? int(std::max<int64_t>(0, added.front()->year - lastYear - 1)) : 0;
        const int free = MaxRows - count;
        if (gap + int(added.size()) > free) {
            core::Error full = noRoom(free, gap + int(added.size()));
            full.message.title = Title;
            return full;
        }
    }
    for (const PastedRow *row : added) {
        const auto one = planAdd(after, afterIc, plan.yfirst, plan.ylast, int16_t(row->year), row->figures);
        if (!one.ok()) {
            core::Error error = one.error();
            error.message.title = Title;
            return error;
        }
        for (const PlannedRow &r : one->rows) {
            if (r.year != row->year) plan.filled.push_back(r.year);
            plan.added.push_back(r);
            if (auto stored = massign(after, afterIc, r.figures, r.year); !stored.ok()) {
                core::Error error = stored.error();
                error.message.title = Title;
                return error;
            }
        }
        plan.yfirst = one->yfirst;
        plan.ylast = one->ylast;
    }
    std::vector<int16_t> replacedYears;
    for (const PastedRow &row : rows)
        if (const int r = rowOf(row.year)) {
            if (row.figures == figuresOf(base[size_t(r)])) continue;
            plan.replaced.push_back({r, row.figures});
            replacedYears.push_back(int16_t(row.year));
        }
    if (plan.added.empty() && plan.replaced.empty())
        return core::Error{{QStringLiteral("Вставленные строки совпадают с таблицей: менять нечего."),
                            core::Icon::Information, Title}};

    std::vector<int16_t> addedYears;
    for (const PlannedRow &r : plan.added)
        addedYears.push_back(r.year);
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
                    .arg(lastYear);
    plan.question = {text, core::Icon::Information, Title};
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
    const char *word = tens >= 11 && tens <= 14 ? "лет"
                       : ones == 1              ? "год"
                       : ones >= 2 && ones <= 4 ? "года"
                                                : "лет";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

} // namespace gdp
