// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/table_paste.h"
#include "gdp/core/year_table.h"

#include <gtest/gtest.h>

using namespace gdp;

namespace {

// Follows copied text on its way into the table: separatorOf guesses the field separator,
// readPastedTable turns the text into rows and per-line faults, and planPaste weighs these against
// the table and gives either a plan with a question or a refusal. Sample copies from several
// programs have to come out as the same two years. The helpers flatten rows and faults into values
// that compare directly. Later tests change a table in place with replaceRow and removeLastRow.
// Table rows count from 1 and ic is the next free row, so an empty table has ic 1.
const QChar Nbsp(0x00A0);

// "_" stands for a no-break space.
QString nbsp(const char *text) {
    // Replaces every underscore, so a sample passed through here cannot contain a real one.
    // "2_950" becomes 2, a no-break space, 950.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), Nbsp);
}

// What a spreadsheet's copy looks like, by the program that made it.
// LibreOffice Calc in a Russian locale: tabs, comma decimals, no-break spaces
// between thousands, the sheet's own headings, a computed column.
const QString CalcCopy = nbsp("Год\tПотребительские расходы\tВИР\tГ\tЧистый экспорт (ЧЭ)\tНаселение\t"
                              "ВВП на душу населения\n"
                              "1998\t2_950\t900\t1_100\t-250\t147\t31,9727891156463\n"
                              "1999\t3_100\t950,00\t1_150\t300\t146\t37,3287671232877\n");
// gretl's CSV export: quoted series names, the observation column first.
const QString GretlCsv = QStringLiteral("\"obs\",\"pr\",\"invest\",\"gos\",\"pe\",\"popul\"\r\n"
                                        "1998,2950,900,1100,-250,147\r\n"
                                        "1999,3100,950,1150,300,146\r\n");
// The same with the decimal comma, where gretl parts the fields with semicolons.
const QString GretlSemicolons = QStringLiteral("obs;pr;invest;gos;pe;popul\n"
                                               "1998;2950,000000;900;1100;-250;147\n"
                                               "1999;3100;950;1150;300;146\n");
// Dunvar's own Ctrl+C.
const QString DunvarCopy = QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\tВВП\tВВП(1)\n"
                                          "1998\t2950\t900\t1100\t-250\t147\t4700\t31.97279\n"
                                          "1999\t3100\t950\t1150\t300\t146\t5500\t37.32877\n");

// The figures stand in the order ПР, ВИР, Г, ЧЭ, НАС, which is also the order of columns that have
// no heading. ВВП is left out, since a paste supplies only the figures it is computed from.
const std::vector<std::pair<int, Figures>> TwoYears = {{1998, {2950, 900, 1100, -250, 147}},
                                                       {1999, {3100, 950, 1150, 300, 146}}};

// Keeps the rows in the order the reader gave them, so a comparison with TwoYears checks the order
// of the years as well as the figures.
std::vector<std::pair<int, Figures>> rowsOf(const PastedTable &table) {
    std::vector<std::pair<int, Figures>> rows;
    for (const PastedRow &r : table.rows)
        rows.emplace_back(r.year, r.figures);
    return rows;
}

// Gives one text such as "1: ... | 2: ...", and an empty text when no line has a fault. Several
// complaints about one line stay together, parted by semicolons inside that line's own text.
QString faultsOf(const PastedTable &table) {
    QStringList out;
    for (const LineFault &f : table.faults)
        out << QStringLiteral("%1: %2").arg(f.line).arg(f.why);
    return out.join(QStringLiteral(" | "));
}

TEST(PastedTable, NumbersAsSpreadsheetsWriteThem) {
    const struct {
        QString field;
        std::optional<int64_t> value;
        const char *why;
    } cases[] = {
        {"40", 40, ""},
        {nbsp(" 2_950_"), 2950, ""},
        {"1 234 567", 1234567, ""},
        {"-250", -250, ""},
        {QStringLiteral("\u2212250"), -250, ""}, // the minus sign a typesetting locale writes
        {"950,00", 950, ""},
        {"1995.0", 1995, ""},
        {"1998,000000", 1998, ""},
        {"1,5", {}, "«1,5» — дробное число"},
        {"0.25", {}, "«0.25» — дробное число"},
        // A thousand in another locale, or one with three decimals: neither is taken.
        {"1.000", {}, "«1.000» — неясно, дробь это или тысячи; уберите знак после 1"},
        {"123.000", {}, "«123.000» — неясно, дробь это или тысячи; уберите знак после 123"},
        {"-12,000", {}, "«-12,000» — неясно, дробь это или тысячи; уберите знак после 12"},
        // Four digits before the mark are no group of thousands.
        {"1234.000", 1234, ""},
        {"1 234,000", 1234, ""},
        {"123.0000", 123, ""},
        {"", {}, "пусто"},
        {"1e3", {}, "«1e3» — не число"},
        {"12,", {}, "«12,» — не число"},
        {"-", {}, "«-» — не число"},
        {"12 -3", {}, "«12 -3» — не число"},
        {"NA", {}, "«NA» — не число"},
        // A message quotes a few dozen characters of a field, whatever its length.
        {QString(100000, QLatin1Char('x')), {}, "«xxxxxxxxxxxxxxxxxxxxxxxx…» — не число"},
        {QStringLiteral("1,") + QString(100000, QLatin1Char('5')),
         {},
         "«1,5555555555555555555555…» — дробное число"},
    };
    for (const auto &c : cases) {
        const FieldNumber n = wholeNumber(c.field);
        EXPECT_EQ(n.value, c.value) << c.field.toStdString();
        EXPECT_EQ(n.why, QString::fromUtf8(c.why)) << c.field.toStdString();
    }
}

TEST(PastedTable, EverySourceGivesTheSameRows) {
    const struct {
        const char *source;
        QString text;
        QChar separator;
    } cases[] = {
        {"Calc", CalcCopy, '\t'},
        {"gretl", GretlCsv, ','},
        {"gretl, decimal comma", GretlSemicolons, ';'},
        {"Dunvar", DunvarCopy, '\t'},
        // Without headings the columns go by position; a CR LF or a lone CR ends a line.
        {"no heading", QStringLiteral("1998\t2950\t900\t1100\t-250\t147\r1999\t3100\t950\t1150\t300\t146"),
         '\t'},
        // The separator is the one outside quotes, in the first line that has one.
        {"semicolons in a quoted heading",
         QStringLiteral("\"obs\",\"pr (млрд; руб.)\",\"invest\",\"gos\",\"pe\",\"popul\"\r\n"
                        "1998,2950,900,1100,-250,147\r\n1999,3100,950,1150,300,146\r\n"),
         ','},
        {"a heading of two lines in its cell",
         QStringLiteral("\"Год\n(ГОД)\"\tПР\tВИР\tГ\tЧЭ\t\"Население,\nмлн\n(НАС)\"\n"
                        "1998\t2950\t900\t1100\t-250\t147\n1999\t3100\t950\t1150\t300\t146\n"),
         '\t'},
        {"blank lines first",
         QStringLiteral("\r\n   \r\n1998;2950;900;1100;-250;147\r\n1999;3100;950;1150;300;146\r\n"), ';'},
        // The names of English sources, gretl's among them, in any case.
        {"gretl's series names",
         QStringLiteral(
             "obs,cons,inv,govt,nx,pop\n1998,2950,900,1100,-250,147\n1999,3100,950,1150,300,146\n"),
         ','},
        {"English words",
         QStringLiteral("Year\tConsumption\tInvestment\tGovernment\tNet Exports\tPopulation\n"
                        "1998\t2950\t900\t1100\t-250\t147\n1999\t3100\t950\t1150\t300\t146\n"),
         '\t'},
        {"letters",
         QStringLiteral(
             "YEAR;C;I;G;NETEXPORTS;POP\n1998;2950;900;1100;-250;147\n1999;3100;950;1150;300;146\n"),
         ';'},
        {"other spellings",
         QStringLiteral("year,consumption,investment,gov,net_exports,population\n"
                        "1998,2950,900,1100,-250,147\n1999,3100,950,1150,300,146\n"),
         ','},
        // The names the main window's columns and the graph's legend give, and
        // the input window's captions.
        {"legend headings",
         QStringLiteral("ГОД - наблюдаемый период\tПР - Потребительские Расходы\t"
                        "ВИР - Валовые Инвестиционные Расходы\t  Г - Госзакупки товаров и услуг\t"
                        " ЧЭ – Чистый Экспорт\tНАС — Население\tВВП - Валовой Внутренний Продукт\t"
                        "ВВП(1) - ВВП на душу населения\n"
                        "1998\t2950\t900\t1100\t-250\t147\t4700\t31.97279\n"
                        "1999\t3100\t950\t1150\t300\t146\t5500\t37.32877\n"),
         '\t'},
        {"input window's captions",
         QStringLiteral(
             "Год;Потребительские расходы (ПР);Валовые инвестиционные расходы фирм (ВИР);"
             "Госзакупки товаров и услуг (Г);Чистый экспорт (ЧЭ);Население (НАС);ВВП;ВВП (на 1 чел.)\n"
             "1998;2950;900;1100;-250;147;4700;31,97279\n1999;3100;950;1150;300;146;5500;37,32877\n"),
         ';'},
        // Columns in another order, with one the table does not know, and blank lines.
        {"shuffled",
         QStringLiteral("НАС;ЧЭ;Примечание;Г;ВИР;ПР;ГОД\n\n147;-250;оценка;1100;900;2950;1998\n"
                        ";;;;;;\n146;300;;1150;950;3100;1999\n"),
         ';'},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(separatorOf(c.text), c.separator) << c.source;
        const PastedTable table = readPastedTable(c.text, c.separator);
        EXPECT_EQ(faultsOf(table), QString()) << c.source;
        EXPECT_EQ(rowsOf(table), TwoYears) << c.source;
    }
}

TEST(PastedTable, EachBadLineIsNamedWithWhy) {
    const struct {
        const char *name;
        QString text;
        const char *faults;
    } cases[] = {
        {"limits",
         QStringLiteral(
             "ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\n1995\t10000\t0\t9999\t-1000\t0\n1996\t1\t-1\t2\t9999\t3\n"),
         "2: ПР 10000 вне пределов 0–9999; ЧЭ -1000 вне пределов -999–9999; НАС 0: население не может быть "
         "равно 0 | 3: ВИР -1 вне пределов 0–9999"},
        // A figure of any length shows as it was written, cut.
        {"a figure of thirty digits",
         QStringLiteral("1995\t123456789012345678901234567890\t1\t1\t-0001000\t1\n"),
         "1: ПР 123456789012345678901234… вне пределов 0–9999; ЧЭ -1000 вне пределов -999–9999"},
        {"fields", QStringLiteral("1995\t40,5\t\tx\t1\t3\n1996\t1\t2\n"),
         "1: ПР «40,5» — дробное число; ВИР пусто; Г «x» — не число | 2: нет поля Г; нет поля ЧЭ; нет поля "
         "НАС"},
        {"a heading without population", QStringLiteral("ГОД,ПР,ВИР,Г,ЧЭ\n1995,1,2,3,4\n"),
         "1: нет столбца НАС"},
        {"a column twice", QStringLiteral("ГОД,ПР,ВИР,Г,ЧЭ,НАС,пр\n1995,1,2,3,4,5,6\n"),
         "1: столбец ПР дважды"},
        {"some headings known", QStringLiteral("Year,Konsum,Investitionen,G,NX,Pop\n1995,1,2,3,4,5\n"),
         "1: нет столбца ПР, ВИР"},
        // Headings of which none is known are no headings: they fail as figures.
        {"foreign heading",
         QStringLiteral("Jahr,Konsum,Investitionen,Staat,Export,Bevölkerung\n1995,1,2,3,4,5\n"),
         "1: ГОД «Jahr» — не число; ПР «Konsum» — не число; ВИР «Investitionen» — не число; Г «Staat» — не "
         "число; ЧЭ «Export» — не число; НАС «Bevölkerung» — не число"},
        // Lines are counted in the text as it is, blank ones too, and the
        // lines of a quoted field.
        {"a blank line before a faulty one", QStringLiteral("1995\t1\t1\t1\t1\t1\n\n  \n1996\t1\t1\t1\t1\n"),
         "4: нет поля НАС"},
        {"a heading of three lines",
         QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\t\"Население,\r\nмлн\r\n(НАС)\"\r\n1995\t1\t1\t1\t1\r\n"),
         "4: нет поля НАС"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(faultsOf(readPastedTable(c.text, separatorOf(c.text))), QString::fromUtf8(c.faults))
            << c.name;
}

// A table filled through massign, so its totals are computed as in real use. Row i + 1 holds ПР 40
// + i, ВИР 20 + i, Г 30, ЧЭ 10 - i, НАС 3; Table(1995, 3) therefore ends with 1997 as 42, 22, 30,
// 8, 3. A count of 0 leaves ic at 1.
struct Table {
    Base base{};
    int16_t ic = 1;
    // Consecutive years from `first`.
    Table(int first, int count) {
        // massign takes population, Г, ВИР, ПР, ЧЭ and then the year, an order unlike that of
        // Figures, and moves ic on after each row. EXPECT is used because the fatal ASSERT macros
        // cannot stand in a constructor.
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(massign(base, ic, 3, 30, 20 + i, 40 + i, 10 - i, int16_t(first + i)).ok());
    }
};

// Rows of the years from `first` to `last`, every figure 1.
QString yearsPasted(int first, int last) {
    QString text;
    for (int y = first; y <= last; ++y)
        text += QStringLiteral("%1\t1\t1\t1\t1\t1\n").arg(y);
    return text;
}

TEST(PastePlan, TheQuestionSaysWhatChangesAndARefusalNamesEveryLine) {
    const struct {
        const char *name;
        int first, count; // the table's years
        int16_t yfirst, ylast;
        QString pasted; // ГОД, ПР, ВИР, Г, ЧЭ, НАС by position
        const char *says;
        std::vector<int> added, filled, replaced; // years and rows
    } cases[] = {
        {"three years on an empty table",
         0,
         0,
         1990,
         2010,
         "2000\t1\t1\t1\t1\t1\n1998\t1\t1\t1\t1\t1\n1999\t1\t1\t1\t1\t1",
         "Добавить 3 года (1998–2000)?",
         {1998, 1999, 2000},
         {},
         {}},
        {"one year", 1995, 3, 1995, 1997, "1998\t1\t1\t1\t1\t1", "Добавить 1 год (1998)?", {1998}, {}, {}},
        {"two added and two replaced",
         1995,
         3,
         1995,
         1997,
         "1996\t1\t1\t1\t1\t1\n1997\t1\t1\t1\t1\t1\n1998\t1\t1\t1\t1\t1\n1999\t1\t1\t1\t1\t1",
         "Добавить 2 года и заменить данные за 1996 и 1997?",
         {1998, 1999},
         {},
         {2, 3}},
        // A year given as the table holds it is no change.
        {"one replaced, one the same",
         1995,
         3,
         1995,
         1997,
         "1995\t40\t20\t30\t10\t3\n1996\t7\t7\t7\t7\t7",
         "Заменить данные за 1996 год?",
         {},
         {},
         {2}},
        {"three replaced",
         1995,
         3,
         1995,
         1997,
         "1995\t1\t1\t1\t1\t1\n1996\t1\t1\t1\t1\t1\n1997\t1\t1\t1\t1\t1",
         "Заменить данные за 1995–1997 годы?",
         {},
         {},
         {1, 2, 3}},
        // The years between the table's last and the first pasted are filled as Add fills them.
        {"a gap after the table",
         1995,
         3,
         1995,
         1997,
         "2000\t1\t1\t1\t1\t1\n2001\t1\t1\t1\t1\t1",
         "Добавить 4 года (1998–2001)?\r\nПропущенные 1998–1999 годы будут заполнены копией данных за 1997 "
         "год.",
         {1998, 1999, 2000, 2001},
         {1998, 1999},
         {}},
        {"nothing new",
         1995,
         2,
         1995,
         1996,
         "1995\t40\t20\t30\t10\t3",
         "Вставленные строки совпадают с таблицей: менять нечего.",
         {},
         {},
         {}},
        {"a bad year line",
         0,
         0,
         1990,
         2010,
         "1995\t1\t1\t1\t1\t1\n1996\t1\t1\t1\t1\t1\n1997\t1\t1\t1\t1\t1\n1850\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 4: год 1850 вне диапазона 1990–2010",
         {},
         {},
         {}},
        // A year is held to the range before it is narrowed to the 16 bits of
        // the record: 2^32 + 1998 and 2^16 + 1998 are no 1998, and a year of
        // any length is shown cut.
        {"a year beyond 32 bits",
         0,
         0,
         1990,
         2010,
         "4294969294\t1\t1\t1\t1\t1\n67534\t1\t1\t1\t1\t1\n-4294965298\t1\t1\t1\t1\t1\n"
         "199800000000000000000000000000001998\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 1: год 4294969294 вне диапазона "
         "1990–2010\r\nстрока 2: год 67534 вне диапазона 1990–2010\r\nстрока 3: год -4294965298 вне "
         "диапазона 1990–2010\r\nстрока 4: год 199800000000000000000000… вне диапазона 1990–2010",
         {},
         {},
         {}},
        {"before the table's first year",
         1995,
         3,
         1995,
         1997,
         "1994\t1\t1\t1\t1\t1\n1995\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 1: год 1994 вне диапазона 1995–2014",
         {},
         {},
         {}},
        {"a duplicated year",
         0,
         0,
         1990,
         2010,
         "1995\t1\t1\t1\t1\t1\n1996\t1\t1\t1\t1\t1\n1995\t2\t2\t2\t2\t2",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 3: год 1995 уже есть в строке 1",
         {},
         {},
         {}},
        {"a gap in the paste",
         0,
         0,
         1990,
         2010,
         "1995\t1\t1\t1\t1\t1\n1998\t1\t1\t1\t1\t1\n1999\t1\t1\t1\t1\t1\n1996\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 2: после 1996 (строка 4) пропущен год 1997",
         {},
         {},
         {}},
        {"years skipped in the paste",
         0,
         0,
         1990,
         2010,
         "1995\t1\t1\t1\t1\t1\n1999\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 2: после 1995 (строка 1) пропущены годы "
         "1996–1998",
         {},
         {},
         {}},
        // Faults of reading and of planning, in the order of the lines.
        {"every line named",
         0,
         0,
         1990,
         2010,
         "1850\t1\t1\t1\t1\t1\n1991\t1\t1\t1\t1\t0\n1992\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 1: год 1850 вне диапазона "
         "1990–2010\r\nстрока "
         "2: НАС 0: население не может быть равно 0",
         {},
         {},
         {}},
        {"no room for the gap",
         1990,
         18,
         1990,
         2010,
         "2010\t1\t1\t1\t1\t1",
         "В таблице нет места: в ней помещается не более 20 лет, свободно строк: 2, а нужно: 3.",
         {},
         {},
         {}},
        // The room is counted for the whole paste, the gap's years included,
        // before any Add is planned.
        {"no room for the gap and two years",
         1990,
         18,
         1990,
         2010,
         yearsPasted(2009, 2010),
         "В таблице нет места: в ней помещается не более 20 лет, свободно строк: 2, а нужно: 3.",
         {},
         {},
         {}},
        {"exactly twenty rows",
         0,
         0,
         1990,
         2010,
         yearsPasted(1990, 2009),
         "Добавить 20 лет (1990–2009)?",
         {1990, 1991, 1992, 1993, 1994, 1995, 1996, 1997, 1998, 1999,
          2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009},
         {},
         {}},
        {"the last free rows",
         1990,
         17,
         1990,
         2010,
         yearsPasted(2005, 2009),
         "Добавить 3 года и заменить данные за 2005 и 2006?",
         {2007, 2008, 2009},
         {},
         {16, 17}},
        {"more rows than the table",
         0,
         0,
         1990,
         2010,
         "",
         "Вставляется строк: 21, а в таблице помещается не более 20 лет.\r\nТаблица не изменилась.",
         {},
         {},
         {}},
    };
    for (const auto &c : cases) {
        QString pasted = c.pasted;
        if (pasted.isEmpty())
            for (int y = 1990; y <= 2010; ++y)
                pasted += QStringLiteral("%1\t1\t1\t1\t1\t1\n").arg(y);
        const Table table(c.first, c.count);
        const auto plan = planPaste(table.base, table.ic, c.yfirst, c.ylast, readPastedTable(pasted, '\t'));
        const QString says = plan.ok() ? plan->question.text : plan.error().message.text;
        EXPECT_EQ(says, QString::fromUtf8(c.says)) << c.name;
        if (!plan.ok()) {
            EXPECT_EQ(plan.error().message.title, QStringLiteral("Вставка строк")) << c.name;
            EXPECT_TRUE(c.added.empty()) << c.name;
            continue;
        }
        std::vector<int> added, filled, replaced;
        for (const PlannedRow &r : plan->added)
            added.push_back(r.year);
        for (const int16_t y : plan->filled)
            filled.push_back(y);
        for (const ReplacedRow &r : plan->replaced)
            replaced.push_back(r.row);
        EXPECT_EQ(added, c.added) << c.name;
        EXPECT_EQ(filled, c.filled) << c.name;
        EXPECT_EQ(replaced, c.replaced) << c.name;
        // A filled year is a copy of the table's last row.
        for (const PlannedRow &r : plan->added)
            if (std::count(filled.begin(), filled.end(), r.year)) {
                const YearRec &last = table.base[size_t(table.ic - 1)];
                EXPECT_EQ(r.figures, (Figures{last.pr, last.invest, last.gos, last.pe, last.popul}))
                    << c.name;
            }
        EXPECT_EQ(plan->yfirst, c.count ? c.yfirst : c.added.front()) << c.name;
    }
}

// A database written elsewhere may hold years apart. A paste takes the years
// it holds, the last one too however far beyond the years the input window
// offers, and no year between them that it lacks.
TEST(PastePlan, ATableOfYearsApartTakesItsOwnYearsAndNoneBetween) {
    Base base{};
    int16_t ic = 1;
    for (const int16_t year : {1990, 1995, 2030})
        ASSERT_TRUE(massign(base, ic, {40, 20, 30, 10, 3}, year).ok());
    const struct {
        const char *pasted;
        const char *says;
        std::vector<int> replaced; // rows
    } cases[] = {
        {"2030\t1\t1\t1\t1\t1", "Заменить данные за 2030 год?", {3}},
        {"1995\t1\t1\t1\t1\t1", "Заменить данные за 1995 год?", {2}},
        {"1993\t1\t1\t1\t1\t1",
         "Строки не вставлены, таблица не изменилась.\r\nстрока 1: года 1993 нет в таблице, а новые годы "
         "идут только после 2030",
         {}},
    };
    for (const auto &c : cases) {
        const auto plan = planPaste(base, ic, 1990, 2030, readPastedTable(QString::fromUtf8(c.pasted), '\t'));
        EXPECT_EQ(plan.ok() ? plan->question.text : plan.error().message.text, QString::fromUtf8(c.says))
            << c.pasted;
        std::vector<int> replaced;
        if (plan.ok())
            for (const ReplacedRow &r : plan->replaced)
                replaced.push_back(r.row);
        EXPECT_EQ(replaced, c.replaced) << c.pasted;
    }
}

const QString KnownHeadings = QStringLiteral(
    "\r\n\r\nСтолбцы узнаются по заголовкам, в любом регистре:\r\n"
    "ГОД: наблюдаемый период, year, obs;\r\n"
    "ПР: потребительские расходы, pr, consumption, cons, c;\r\n"
    "ВИР: валовые инвестиционные расходы фирм, валовые инвестиционные расходы, invest, investment, inv, "
    "i;\r\n"
    "Г: госзакупки товаров и услуг, госзакупки, gos, government, govt, gov, g;\r\n"
    "ЧЭ: чистый экспорт, pe, net exports, netexports, nx;\r\n"
    "НАС: население, popul, population, pop;\r\n"
    "ВВП: валовой внутренний продукт, vvp;\r\n"
    "ВВП(1): ввп на душу населения, ввп (на 1 чел.), nvvp.\r\n"
    "Так же и «ПР - Потребительские расходы» или «Потребительские расходы (ПР)». ВВП и ВВП(1) не "
    "вставляются: таблица считает их сама.\r\n"
    "Без строки заголовков столбцы идут по порядку: ГОД, ПР, ВИР, Г, ЧЭ, НАС.");

// A heading line refused, or a first line of names the paste does not know,
// says which headings would do and that a table without them goes by position.
TEST(PastePlan, ARefusedHeadingLineSaysWhichHeadingsAreKnown) {
    const struct {
        const char *name;
        QString pasted;
        const char *lines;
        bool hinted;
    } cases[] = {
        {"gretl without the population", "obs,cons,inv,govt,nx\n1998,2950,900,1100,-250\n",
         "строка 1: нет столбца НАС", true},
        {"a column twice", "ГОД,ПР,ВИР,Г,ЧЭ,НАС,cons\n1998,2950,900,1100,-250,147,1\n",
         "строка 1: столбец ПР дважды", true},
        {"names the paste does not know", "\nJahr\tKonsum\n1998\t2950\t900\t1100\t-250\t147\n",
         "строка 2: ГОД «Jahr» — не число; ПР «Konsum» — не число; нет поля ВИР; нет поля Г; нет поля ЧЭ; "
         "нет "
         "поля НАС",
         true},
        // A faulty row says nothing of headings.
        {"a faulty first row", "1998\tx\t900\t1100\t-250\t147\n", "строка 1: ПР «x» — не число", false},
        {"a good heading, a faulty row", "obs,cons,inv,govt,nx,pop\n1998,2950,900,1100,-250,0\n",
         "строка 2: НАС 0: население не может быть равно 0", false},
    };
    for (const auto &c : cases) {
        const Table table(0, 0);
        const auto plan = planPastedText(table.base, table.ic, 1990, 2010, c.pasted);
        ASSERT_FALSE(plan.ok()) << c.name;
        EXPECT_EQ(plan.error().message.text,
                  QStringLiteral("Строки не вставлены, таблица не изменилась.\r\n") +
                      QString::fromUtf8(c.lines) + (c.hinted ? KnownHeadings : QString()))
            << c.name;
    }
}

// Twenty years from 1990 as wide as they can be written: the legend's
// headings, every figure at its limit with groups and a fraction of zeros,
// quoted, with blanks around, a blank line after each line.
QString widestTwentyRows() {
    const QStringList heading = {
        "ГОД - наблюдаемый период;",
        "ПР - Потребительские Расходы;",
        "ВИР - Валовые Инвестиционные Расходы фирм;",
        "Г - Госзакупки товаров и услуг;",
        "ЧЭ - расходы, связанные с осуществлением внешнеэкономической деятельности (Чистый Экспорт);",
        "НАС - всё Население госсударства, которое было официально зарегистрировано на тот период времени;",
        "ВВП - Валовой Внутренний Продукт - рассчитывается исходя из расходов экономических "
        "субъектов(ПР,ВИР,Г,ЧЭ);",
        "ВВП(1) - аналогично ВВП, но рассчёт ведётся на душу населения."};
    const auto line = [](const QStringList &fields) {
        QStringList quoted;
        for (const QString &f : fields)
            quoted << QStringLiteral(" \"%1\" ").arg(f);
        return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n,,,,,,,\r\n");
    };
    QString text = line(heading);
    for (int y = 1990; y < 2010; ++y)
        text += line({QStringLiteral("%1 %2,000000").arg(y / 1000).arg(y % 1000, 3, 10, QLatin1Char('0')),
                      "9 999,000000", "9 999,000000", "9 999,000000", "9 999,000000", "2 147 483 647,000000",
                      "2 147 523 643,000000", "1,000018626"});
    return text;
}

TEST(PastedText, LongerThanTwentyRowsCanBeIsRefusedUnread) {
    const QString widest = widestTwentyRows();
    ASSERT_LT(widest.size(), LongestPaste);
    QString rows;
    for (int y = 1990; y < 2010; ++y)
        rows += QStringLiteral("%1\t1\t1\t1\t1\t1\n").arg(y);
    const QString longest = rows + QString(LongestPaste - rows.size(), QLatin1Char('\n'));
    const QString tooLong = QStringLiteral("Текст в буфере обмена слишком длинный для 20 строк таблицы (с "
                                           "заголовками они занимают не больше 10\u00A0484 знаков).\r\n"
                                           "Строки не вставлены, таблица не изменилась.");
    const struct {
        const char *name;
        QString text;
        const char *says;
    } cases[] = {
        {"the widest twenty rows", widest, "Добавить 20 лет (1990–2009)?"},
        {"twenty rows and blank lines up to the bound", longest, "Добавить 20 лет (1990–2009)?"},
        // Good rows all the same: the length alone refuses them.
        {"one character more", longest + QLatin1Char('\n'), ""},
        {"a long line", QString(LongestPaste + 1, QLatin1Char('7')), ""},
    };
    for (const auto &c : cases) {
        const Table table(0, 0);
        const auto plan = planPastedText(table.base, table.ic, 1990, 2010, c.text);
        const QString says = plan.ok() ? plan->question.text : plan.error().message.text;
        EXPECT_EQ(says, *c.says ? QString::fromUtf8(c.says) : tooLong) << c.name;
        if (!plan.ok()) {
            EXPECT_EQ(plan.error().message.title, QStringLiteral("Вставка строк")) << c.name;
        }
    }
}

// Lines that cannot be taken are kept only as far as a refusal shows them;
// the others are counted. A row refused by the plan takes its place among them.
TEST(PastedText, FaultyLinesAreKeptAsFarAsTheyAreShown) {
    QString text = QStringLiteral("1995\tx\n1850\t1\t1\t1\t1\t1\n");
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("1\t1\n");
    const PastedTable read = readPastedTable(text, separatorOf(text));
    EXPECT_EQ(read.faults.size(), 15u);
    EXPECT_EQ(read.faults.back().line, 16);
    EXPECT_EQ(read.untold, 1986);

    const Table table(0, 0);
    const auto plan = planPastedText(table.base, table.ic, 1990, 2010, text);
    ASSERT_FALSE(plan.ok());
    QStringList expected = {
        "Строки не вставлены, таблица не изменилась.",
        "строка 1: ПР «x» — не число; нет поля ВИР; нет поля Г; нет поля ЧЭ; нет поля НАС",
        "строка 2: год 1850 вне диапазона 1990–2010"};
    for (int line = 3; line <= 15; ++line)
        expected
            << QStringLiteral("строка %1: нет поля ВИР; нет поля Г; нет поля ЧЭ; нет поля НАС").arg(line);
    expected << "…и ещё строк: 1987";
    EXPECT_EQ(plan.error().message.text, expected.join("\r\n"));
}

// The word follows the last digit, except that 11 and 14 take "лет" although 1 and 4 do not; at 21
// the form of 1 returns.
TEST(PastePlan, YearsCountedInRussian) {
    const std::pair<int, const char *> cases[] = {{1, "1 год"},   {2, "2 года"},  {4, "4 года"},
                                                  {5, "5 лет"},   {11, "11 лет"}, {14, "14 лет"},
                                                  {20, "20 лет"}, {21, "21 год"}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(yearsCount(n), QString::fromUtf8(text));
}

} // namespace
