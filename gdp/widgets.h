#pragma once
// Small controls the GDP windows need beyond the shared toolkit.

#include "shared/ui/toolkit.h"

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

// Sets a box's text from a handler. The caret goes to the start of the text,
// where the platform the programs were made for put it. In the box the user is
// typing in, the text is also selected: it is a fallback (the population's 1,
// the step's 10) that the next key replaces, where a letter typed before it
// would pass the box's test of its last character.
void setBoxText(QLineEdit *box, const QString &text);

} // namespace gdp
