// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text box whose maximum length refuses a paste whole. Qt's own box keeps
// the start of a paste that would pass the limit and drops the rest unseen;
// this one takes nothing and tells why through onRefused. Typing at the limit
// is refused silently, as before.

#include "shared/core/message.h"

#include <QLineEdit>

#include <functional>

namespace ui {

class WholePasteEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit WholePasteEdit(QWidget *parent);
    std::function<void()> onRefused; // a paste was refused for its length

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // False, after onRefused, when `text` put in place of `replaced`
    // characters would pass the maximum length.
    bool fits(const QString &text, qsizetype replaced);
    void pasteWhole();
};

// What a box of `maxLength` characters says of a paste it refused.
QString pasteTooLong(int maxLength);

} // namespace ui
