#pragma once
// A push button whose caption wraps onto further lines when it is wider than
// the button, as the long captions of the window need.

#include <QPushButton>

namespace arraymax {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace arraymax
