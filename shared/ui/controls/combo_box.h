// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>

namespace ui {

// A drop-down that takes typed text as well; listIndex() is -1 while the text
// was typed rather than chosen from the list.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent);
    int listIndex() const { return typed_ ? -1 : currentIndex(); }
    void setListIndex(int index);
    QString text() const { return currentText(); }
    void setText(const QString &text);

private:
    bool typed_ = false;
};

} // namespace ui
