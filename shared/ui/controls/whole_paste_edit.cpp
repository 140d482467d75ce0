// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/whole_paste_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace ui {

WholePasteEdit::WholePasteEdit(QWidget *parent) : QLineEdit(parent) {}

QString pasteTooLong(int maxLength) {
    return QStringLiteral(
               "Вставляемый текст не помещается в поле: в нём может быть не больше %1 символов.\r\n"
               "Текст не вставлен.")
        .arg(maxLength);
}

bool WholePasteEdit::fits(const QString &text, qsizetype replaced) {
    if (text.size() <= maxLength() - (this->text().size() - replaced)) return true;
    if (onRefused) onRefused();
    return false;
}

// A paste takes the selection's place.
void WholePasteEdit::pasteWhole() {
    if (isReadOnly()) return;
    if (fits(QGuiApplication::clipboard()->text(), selectedText().size())) paste();
}

void WholePasteEdit::keyPressEvent(QKeyEvent *e) {
    if (e->matches(QKeySequence::Paste)) {
        pasteWhole();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// The box's own menu, with its Paste through the length check. Qt connects
// that item to paste() in one of two ways, depending on its version.
void WholePasteEdit::contextMenuEvent(QContextMenuEvent *e) {
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions())
        if (QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            QObject::connect(action, &QAction::triggered, this, [this] { pasteWhole(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// The middle button inserts the selection of another window at the caret,
// leaving this box's selection in place.
void WholePasteEdit::mouseReleaseEvent(QMouseEvent *e) {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (e->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        !fits(clipboard->text(QClipboard::Selection), 0)) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// Text dragged from elsewhere goes in at the drop; a drag inside the box only
// moves its own characters.
void WholePasteEdit::dropEvent(QDropEvent *e) {
    if (e->source() != this && e->mimeData()->hasText() && !isReadOnly() && !fits(e->mimeData()->text(), 0)) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

} // namespace ui
