// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

class DropTaker : public QObject {
public:
    DropTaker(QWidget &window, std::function<void(const core::FilePath &)> open)
        : QObject(&window), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::DragEnter && e->type() != QEvent::DragMove && e->type() != QEvent::Drop)
            return QObject::eventFilter(watched, e);
        auto *drop = static_cast<QDropEvent *>(e);
        const std::optional<core::FilePath> file = droppedFile(drop->mimeData());
        if (!file) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The file manager waits for the drop to end: the file opens, with any
        // question or message it brings, once it has.
        if (e->type() == QEvent::Drop) QTimer::singleShot(0, this, [this, path = *file] { open_(path); });
        return true;
    }

private:
    std::function<void(const core::FilePath &)> open_;
};

} // namespace

std::optional<core::FilePath> droppedFile(const QMimeData *data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    // The path's bytes as the file manager sent them, percent-encoded: a name
    // that is not UTF-8 survives.
    const QByteArray path = QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty() || path.endsWith('/')) return std::nullopt;
    return core::FilePath::fromNative(path);
}

void takeDroppedFiles(QWidget &window, std::function<void(const core::FilePath &)> open) {
    window.setAcceptDrops(true);
    window.installEventFilter(new DropTaker(window, std::move(open)));
}

} // namespace ui
