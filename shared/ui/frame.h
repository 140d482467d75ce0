#pragma once
// A frame (a group box) whose border runs through the middle of its caption, so that the
// controls placed near its top edge stand inside the border, not on it.

#include <QGroupBox>

namespace ui {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace ui
