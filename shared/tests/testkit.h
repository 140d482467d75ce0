#pragma once
// Helpers for tests that drive real widgets on the offscreen platform.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace testkit {

// Types a text key by key, Cyrillic included.
void type(QWidget *widget, const QString &text);

// Lets posted events (deferred deletes, queued signals) run.
void settle();

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// True when the current user is stopped by file permissions (false for root).
bool permissionsBite(const QString &folder);

} // namespace testkit
