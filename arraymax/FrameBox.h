#pragma once
// A frame whose border runs through the middle of its caption, so that the
// controls placed near its top edge stand inside the border, not on it.

#include <QGroupBox>

namespace arraymax {

class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    FrameBox(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace arraymax
