// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/pdf_tools.h"

#include <QProcess>
#include <QTemporaryDir>

namespace testkit {

// Runs poppler's command line tools and turns what they print or write into text, a single field
// or an image. A run that takes over a minute or ends with an error code gives an empty string.
QString output(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &file, const QString &field) {
    for (const QString &line : output(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return {};
}

QImage pdfPage(const QString &file, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only ".png" to the stem, without a page number.
    output(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), file, stem});
    // The image is read here, before dir goes and takes the file with it.
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace testkit
