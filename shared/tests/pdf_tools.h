// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What poppler's tools read back from a PDF file, for the tests of printing.

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>

namespace testkit {

// The output of a program run to its end; empty when it could not run.
QString output(const QString &program, const QStringList &arguments);

// pdftotext -layout: the text of every page.
inline QString pdfText(const QString &file) {
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}
// pdfinfo: "Pages", "Page size", ... by name.
QString pdfInfo(const QString &file, const QString &field);
// pdffonts: one line per font, "name type encoding emb sub uni".
inline QString pdfFonts(const QString &file) {
    return output(QStringLiteral("pdffonts"), {file});
}
// pdftoppm: page `page`, from 1, at the given resolution.
QImage pdfPage(const QString &file, int dpi, int page = 1);

// A word as pdftotext -bbox finds it: its page (from 1) and its box in
// points from the page's top left.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};
QList<PdfWord> pdfWords(const QString &file);
// The size of the pages in points, as pdftotext -bbox gives it.
QSizeF pdfPageSize(const QString &file);

// How far the nearest dark pixels lie left and right of a word's box on its
// page drawn at `dpi`, in points: the room between the word and the borders
// of the cell it stands in.
std::pair<qreal, qreal> roomBeside(const QImage &page, int dpi, const QRectF &box);

// Where the pages write, A4 with margins of 15 mm: the page of `size` points
// without its margins.
QRectF textArea(const QSizeF &size);

// The box round every pixel that is not white on a page drawn at `dpi`, in
// points: all the page shows.
QRectF inkBox(const QImage &page, int dpi);

// The straight rules of a page drawn at `dpi`, in points: every run of dark
// pixels across or down that is at least `least` points long, as a table's
// borders are and no letter is.
QList<QLineF> rulesOf(const QImage &page, int dpi, qreal least);
// True when the rule passes through the box, clear of its edges by `slack`.
bool crosses(const QLineF &rule, const QRectF &box, qreal slack);

} // namespace testkit
