// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform that the tests and benchmarks run their windows on.

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace testkit {

// Chooses the offscreen platform unless another one is named, and keeps out
// of the output its warnings of every raise and size hint it cannot honour;
// those lines would bury the messages that matter.
inline void useQuietOffscreenPlatform() {
    static QtMessageHandler standard = nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.startsWith(QLatin1String("This plugin does not support")) ||
                message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
                return;
            if (standard)
                standard(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
}

} // namespace testkit
