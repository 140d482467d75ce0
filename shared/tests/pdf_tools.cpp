// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace testkit {

// Blocks for up to 60 seconds. A program that cannot start, runs out of time or exits with a code
// other than 0 gives an empty string, just as one that prints nothing does, and its error output
// is dropped.
QString output(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &file, const QString &field) {
    // The colon belongs to the match, so that asking for "Page" does not find the line of "Pages".
    for (const QString &line : output(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return {};
}

QImage pdfPage(const QString &file, int dpi, int page) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only ".png" to the stem and no page number, so the name to
    // load is known. If it writes nothing, the image returned is null.
    output(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                        QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                        QString::number(page), QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

namespace {

QString bboxOf(const QString &file) {
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
}

} // namespace

QList<PdfWord> pdfWords(const QString &file) {
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch &m : tag.globalMatch(bboxOf(file))) {
        // A word always has digits in its first group, so an empty one means a page tag. Tags come
        // in document order, and each word gets the number of the page opened last.
        if (m.capturedLength(1) == 0) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // "&amp;" is decoded last: done first, it would turn "&amp;lt;" into "&lt;" and then
        // wrongly into "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      text});
    }
    return words;
}

// Reads the first page tag only and takes its size for the whole file; without one the size
// returned is invalid.
QSizeF pdfPageSize(const QString &file) {
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpressionMatch m = page.match(bboxOf(file));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Looks along the single pixel row at the middle of the box, starting just outside it so that the
// word's own ink is not met. With no border in the way the search ends at the edge of the image.
// At 144 dpi a box starting at 50 points with a dark pixel at 90 has 50 - 90 / 2 = 5 points of
// room on its left.
std::pair<qreal, qreal> roomBeside(const QImage &page, int dpi, const QRectF &box) {
    const qreal scale = dpi / 72.0;
    const int y = int(box.center().y() * scale);
    const auto dark = [&](int x) { return qGray(page.pixel(x, y)) < 128; };
    int left = int(box.left() * scale) - 1, right = int(std::ceil(box.right() * scale)) + 1;
    while (left > 0 && !dark(left))
        --left;
    while (right < page.width() - 1 && !dark(right))
        ++right;
    return {box.left() - left / scale, right / scale - box.right()};
}

QRectF textArea(const QSizeF &size) {
    const qreal margin = 15 * 72 / 25.4;
    return QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin);
}

// Any shade other than pure white counts, faint smoothed edges too. The box starts out null, which
// uniting ignores, so a blank page gives an empty box at the origin.
QRectF inkBox(const QImage &page, int dpi) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    const qreal scale = 72.0 / dpi;
    return QRectF(box.left() * scale, box.top() * scale, box.width() * scale, box.height() * scale);
}

QList<QLineF> rulesOf(const QImage &page, int dpi, qreal least) {
    const qreal scale = 72.0 / dpi;
    const int shortest = int(std::ceil(least / scale));
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    QList<QLineF> rules;
    // The runs along one line of pixels, across (a row) or down (a column).
    const auto runs = [&](int lines, int length, bool down) {
        // Each line of pixels is searched by itself, so a rule three pixels thick is reported as
        // three parallel ones.
        for (int at = 0; at < lines; ++at)
            for (int from = 0; from < length;) {
                int to = from;
                while (to < length && (down ? dark(at, to) : dark(to, at)))
                    ++to;
                if (to - from >= shortest) {
                    const qreal c = (at + 0.5) * scale;
                    rules.append(down ? QLineF(c, from * scale, c, to * scale)
                                      : QLineF(from * scale, c, to * scale, c));
                }
                // The pixel at `to` is light or past the end, so it can be skipped; the step also
                // moves the search on when the run was empty.
                from = to + 1;
            }
    };
    runs(page.height(), page.width(), false);
    runs(page.width(), page.height(), true);
    return rules;
}

bool crosses(const QLineF &rule, const QRectF &box, qreal slack) {
    const QRectF inner = box.adjusted(slack, slack, -slack, -slack);
    // An upright or level rule has a span without width or height, which QRectF::intersects would
    // never report as meeting the box, so the sides are compared by hand.
    const QRectF span = QRectF(rule.p1(), rule.p2()).normalized();
    // Exact equality works for rules from rulesOf, which gives both ends of an upright one the
    // same x.
    if (rule.x1() == rule.x2())
        return inner.left() < span.left() && span.left() < inner.right() && span.top() < inner.bottom() &&
               span.bottom() > inner.top();
    return inner.top() < span.top() && span.top() < inner.bottom() && span.left() < inner.right() &&
           span.right() > inner.left();
}

} // namespace testkit
