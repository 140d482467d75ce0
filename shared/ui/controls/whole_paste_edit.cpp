// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/whole_paste_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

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

namespace {

// Qt's Paste item in the menu it makes for a text box: named edit-paste where
// Qt names its items; in Qt 6.4, which does not, the item with Qt's label for
// it, translated as the menu's own texts are, and its shortcut after a tab
// where the menu shows one.
bool isQtsPaste(const QAction &item) {
    if (item.objectName() == QLatin1String("edit-paste")) return true;
    const QString label = QLineEdit::tr("&Paste");
    return item.text() == label || item.text().startsWith(label + QLatin1Char('\t'));
}

} // namespace

// Qt's menu of the box, with the box's own Paste, through the length check,
// in the place, with the text and the state, of Qt's.
void WholePasteEdit::contextMenuEvent(QContextMenuEvent *e) {
    QMenu *menu = createStandardContextMenu();
    const QList<QAction *> items = menu->actions();
    const auto qts =
        std::find_if(items.begin(), items.end(), [](const QAction *a) { return isQtsPaste(*a); });
    if (qts != items.end()) {
        auto *paste = new QAction((*qts)->text(), menu);
        paste->setEnabled((*qts)->isEnabled());
        connect(paste, &QAction::triggered, this, &WholePasteEdit::pasteWhole);
        menu->insertAction(*qts, paste);
        delete *qts;
    }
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
