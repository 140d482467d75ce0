#pragma once
// Small controls the GDP windows need beyond the shared toolkit.

#include "toolkit.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace gdp {

// A graphical button: its picture above its caption, the caption wrapped to the
// button's width.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString &caption, const QPixmap &picture, QWidget *parent);
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap picture_;
};

// A shape whose back colour shows through a cross hatch of its fill colour.
class HatchedShape : public ui::Shape {
    Q_OBJECT
public:
    HatchedShape(uint32_t backColour, uint32_t hatchColour, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    uint32_t hatch_;
};

// A text box that reports clicks.
} // namespace gdp
