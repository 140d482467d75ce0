// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/design.h"

#include "shared/ui/about_authors.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/button.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/listbox.h"
#include "shared/ui/controls/option_button.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/controls/shape.h"
#include "shared/ui/controls/status_bar.h"
#include "shared/ui/controls/whole_paste_edit.h"
#include "shared/ui/fonts.h"
#include "shared/ui/form.h"
#include "shared/ui/pictures.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// A name for a message, which wants it ended by a nul.
QByteArray said(std::string_view name) {
    return QByteArray(name.data(), qsizetype(name.size()));
}

QString objectName(const Name &name) {
    return QString::fromLatin1(name.text.data(), qsizetype(name.text.size()));
}

} // namespace

QObject *BuiltControls::find(std::string_view name) const {
    for (const auto &[n, object] : made_)
        if (n == name) return object;
    return nullptr;
}

void missingControl(QObject *object, std::string_view name, const char *type) {
    qFatal("the design has no %s named %s%s", type, said(name).constData(),
           object ? " (another kind has that name)" : "");
}

void aContainerIsAKeptRow() {
    qFatal("a row's container is not a row kept in a member of the window's controls");
}

namespace {

[[noreturn]] void foreignControl(std::string_view name) {
    qFatal("%s: the row names a member of another window's controls", said(name).constData());
}

QString text(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

void keep(const Name &name, QObject *made, Keeper keeper) {
    if (!name.store) return;
    if (name.owner != keeper.owner) foreignControl(name.text);
    name.store(keeper.controls, made, name.text);
}

QFont fontOf(const FontDesign &f) {
    QFont font(QString::fromLatin1(f.family));
    // The floating-point setter keeps sizes such as 8.25, which the integer one would cut to 8.
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    if (f.italic) font.setItalic(true);
    font.setUnderline(f.underline);
    setHinting(font);
    return font;
}

void connectEvent(QObject *control, Kind kind, Notes notes, Form &form, Event event) {
    // The form is held by reference, so it must live as long as these controls can send their
    // signals.
    const auto run = [&form, event] { event(form); };
    // Check boxes report toggled, so their handler also runs when code changes the state; other
    // buttons report clicked, which a change of state by code does not send. ClickEdit is tested
    // before QLineEdit because it is one as well, and a click box must not have its changes
    // connected.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (kind == Kind::CheckBox)
            QObject::connect(button, &QAbstractButton::toggled, button, run);
        else
            QObject::connect(button, &QAbstractButton::clicked, button, run);
    } else if (auto *click = qobject_cast<ClickEdit *>(control); click && (notes & Clicks)) {
        click->onClick = run;
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QObject::connect(box, &QLineEdit::textChanged, box, run);
    } else if (auto *timer = qobject_cast<QTimer *>(control)) {
        // With the timer's container as context, the connection ends when the container is
        // destroyed.
        QObject::connect(timer, &QTimer::timeout, timer->parent(), run);
    }
}

QPushButton *button(const ControlDesign &d, QWidget *parent) {
    auto *b = new Button(text(d.caption), parent);
    if (d.picture && (d.notes & Graphical)) {
        b->setPicture(picture(QString::fromLatin1(d.picture)));
        if (d.back != NoColour) b->setFaceColour(d.back);
    } else if (d.picture)
        b->setIcon(icon(QString::fromLatin1(d.picture)));
    // Enter presses the focused command button, or else the window's default
    // one; a check box, even one drawn as a button, is toggled by Space alone.
    b->setAutoDefault(d.kind == Kind::Button);
    if (d.notes & Default) b->setDefault(true);
    if (d.kind == Kind::CheckBox) b->setCheckable(true);
    return b;
}

QWidget *textBox(const ControlDesign &d, QWidget *parent) {
    if (d.notes & MultiLine) {
        auto *box = new QTextEdit(parent);
        box->setAcceptRichText(false);
        // Tab moves on to the next control instead of entering a tab character.
        box->setTabChangesFocus(true);
        if (d.notes & Centred) box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        box->document()->setDocumentMargin(2);
        box->setPlainText(text(d.caption));
        return box;
    }
    // WholePaste is tested first, so a row with both notes gets a WholePasteEdit.
    QLineEdit *box = (d.notes & WholePaste) ? new WholePasteEdit(parent)
                     : (d.notes & Clicks)   ? new ClickEdit(parent)
                                            : new QLineEdit(parent);
    box->setText(text(d.caption));
    // Zero leaves QLineEdit's own limit in force. A caption longer than a positive limit is cut
    // here, since the text is already set.
    if (d.value > 0) box->setMaxLength(d.value);
    if (d.notes & Centred) box->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget *line(const ControlDesign &d, QWidget *parent) {
    auto *l = new QWidget(parent);
    const int end = (d.notes & LastPixel) ? 1 : 0;
    const int thickness = d.value > 0 ? d.value : 1;
    const Place &p = d.place; // from left, top to width, height
    const int dx = twips(p.width) - twips(p.left), dy = twips(p.height) - twips(p.top);
    l->setGeometry(twips(p.left), twips(p.top), dy == 0 ? dx + end : thickness,
                   dy == 0 ? thickness : dy + end);
    return l;
}

QTableWidget *table(QWidget *parent) {
    auto *t = new QTableWidget(parent);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    return t;
}

QObject *make(const ControlDesign &d, QWidget *parent) {
    switch (d.kind) {
    case Kind::Frame:
        return new Frame(text(d.caption), parent);
    case Kind::Label: {
        auto *l = new Label(text(d.caption), parent);
        if (d.notes & RightAligned) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (d.notes & Centred) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (d.notes & Middle) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    }
    case Kind::TextBox:
        return textBox(d, parent);
    case Kind::ListBox:
        return new ListBox(parent);
    case Kind::Columns:
        return new ui::Columns(parent);
    case Kind::ComboBox: {
        auto *combo = new ComboBox(parent);
        combo->setText(text(d.caption));
        return combo;
    }
    case Kind::Button:
        return button(d, parent);
    case Kind::CheckBox:
        if (d.notes & Graphical) return button(d, parent);
        return new QCheckBox(text(d.caption), parent);
    case Kind::Option:
        return new OptionButton(text(d.caption), parent);
    case Kind::Shape: {
        auto *shape = new Shape((d.notes & Rounded) ? Shape::RoundedRectangle : Shape::Rectangle, parent);
        if (d.back != NoColour) shape->setFillColour(d.back);
        if (d.fore != NoColour) shape->setBorderColour(d.fore);
        if (d.hatch != NoColour) shape->setHatchColour(d.hatch);
        return shape;
    }
    case Kind::PictureBox:
        return new PictureBox(parent);
    case Kind::Picture: {
        auto *shown = new QLabel(parent);
        const QPixmap pixmap = picture(QString::fromLatin1(d.picture));
        shown->setPixmap(pixmap);
        const QSize size = pixmap.deviceIndependentSize().toSize();
        shown->setGeometry(twips(d.place.left), twips(d.place.top), size.width(), size.height());
        return shown;
    }
    case Kind::Line:
        return line(d, parent);
    case Kind::StatusBar: {
        auto *bar = new StatusBar(parent);
        if (d.picture) bar->setClockPicture(picture(QString::fromLatin1(d.picture)), twips(d.value));
        bar->setPanelText(text(d.caption));
        return bar;
    }
    case Kind::Timer: {
        auto *timer = new QTimer(parent);
        timer->setInterval(d.value);
        return timer;
    }
    case Kind::FileDialog:
        break;
    case Kind::Table:
        return table(parent);
    }
    return nullptr;
}

// Font and place, where the kind has them from its row.
void lookAndPlace(QWidget *w, const ControlDesign &d) {
    if (d.font.family) w->setFont(fontOf(d.font));
    if (d.kind != Kind::Line && d.kind != Kind::Picture)
        place(w, d.place.left, d.place.top, d.place.width, d.place.height);
}

// Kinds whose text is drawn straight over what lies under them.
bool seeThrough(const ControlDesign &d) {
    return d.kind == Kind::Label || d.kind == Kind::Frame || d.kind == Kind::Option ||
           (d.kind == Kind::CheckBox && !(d.notes & Graphical));
}

// Kinds that draw a text in a colour of their palette.
bool showsText(Kind kind) {
    return kind != Kind::Shape && kind != Kind::Line && kind != Kind::Picture && kind != Kind::PictureBox &&
           kind != Kind::StatusBar;
}

using Rows = std::vector<std::pair<QWidget *, const ControlDesign *>>;

std::optional<uint32_t> designed(uint32_t value) {
    return value == NoColour ? std::nullopt : std::optional(value);
}

// What the design puts under a control's texts: the back colour in its row,
// or the one its container shows, from the container's own row or from
// further out; none where the desktop's colours show.
struct Ground {
    std::optional<uint32_t> back;
    bool coloured = false; // some container it lies in has colours of its own
};

// The colours of each row's control: those of its row, and those that make
// its text read on what lies under it. Texts over a designed back colour take
// a designed fore colour, black where the row names none; a designed fore
// colour over the desktop's own back colour, a system colour too (the
// highlight's text colour is made for the highlight, not for the window), is
// made to read on that. A text that lies on a container and names no colour
// takes the container's; the faces of other controls keep the desktop's.
// The rows come in the table's order, a container before what it holds.
void colourRows(const Rows &rows) {
    std::vector<std::pair<const QWidget *, Ground>> grounds;
    const auto groundOf = [&grounds](const QWidget *container) {
        for (const auto &[w, ground] : grounds)
            if (w == container) return ground;
        return Ground{}; // the window's client area
    };
    for (const auto &[w, d] : rows) {
        if (d->kind == Kind::Shape || d->kind == Kind::Picture) continue; // they paint their own colours
        const Ground container = groundOf(w->parentWidget());
        const bool over = seeThrough(*d);
        DesignedColours c;
        if (d->kind == Kind::Line) {
            c.back = d->fore; // a line is drawn in its fore colour
        } else {
            c.fore = designed(d->fore);
            c.back = designed(d->back);
        }
        if (showsText(d->kind)) {
            // A pair of the desktop's own colours stays as it is.
            if (c.back && !c.fore && !isSystemColour(*c.back)) c.fore = 0x000000;
            c.readableFore = c.fore && !c.back && over && !container.back;
        }
        c.desktopGround = !over && container.coloured;
        grounds.emplace_back(
            w, Ground{c.back ? c.back : container.back, container.coloured || c.back || c.fore});
        if (c.fore || c.back || c.desktopGround) setDesignedColours(w, c);
    }
}

} // namespace

BuiltControls buildControls(std::span<const ControlDesign> table, QWidget &client, Form &form,
                            Keeper keeper) {
    BuiltControls made;
    Rows rows;
    for (const ControlDesign &d : table) {
        QObject *container = d.in.text.empty() ? &client : made.find(d.in.text);
        auto *parent = qobject_cast<QWidget *>(container);
        if (!parent)
            qFatal("%s: no container %s made before it", said(d.name.text).constData(),
                   said(d.in.text).constData());
        QObject *control = make(d, parent);
        if (!control) continue;
        control->setObjectName(objectName(d.name));
        if (auto *w = qobject_cast<QWidget *>(control)) {
            lookAndPlace(w, d);
            if (d.notes & Behind) w->lower();
        }
        if (d.event) connectEvent(control, d.kind, d.notes, form, d.event);
        if (auto *timer = qobject_cast<QTimer *>(control)) timer->start();
        made.add(d.name.text, control);
        keep(d.name, control, keeper);
        if (auto *w = qobject_cast<QWidget *>(control)) rows.emplace_back(w, &d);
    }
    colourRows(rows);
    return made;
}

void buildMenus(std::span<const MenuDesign> table, QMenuBar &bar, Form &form, Dialogs &dialogs,
                BuiltControls &made, Keeper keeper) {
    for (const MenuDesign &d : table) {
        const bool inMenu = !d.in.text.empty();
        QMenu *menu = inMenu ? qobject_cast<QMenu *>(made.find(d.in.text)) : nullptr;
        if (inMenu && !menu)
            qFatal("%s: no menu %s made before it", said(d.name.text).constData(),
                   said(d.in.text).constData());
        // A row with no event, check mark or shortcut is a menu of its own.
        const bool submenu = !d.event && !(d.notes & (Checkable | AboutAuthors)) &&
                             d.shortcut == QKeyCombination() && qstrcmp(d.caption, "-") != 0;
        if (!menu && !submenu) qFatal("%s: an item needs a menu to stand in", said(d.name.text).constData());
        const QString caption = QString::fromUtf8(d.caption);
        QObject *item = nullptr;
        if (d.notes & AboutAuthors) {
            item = addAboutAuthors(menu, caption, dialogs);
        } else if (caption == QLatin1String("-")) {
            item = menu->addSeparator();
        } else if (submenu) {
            item = menu ? menu->addMenu(caption) : bar.addMenu(caption);
        } else {
            QAction *action = menu->addAction(caption);
            if (d.shortcut != QKeyCombination()) action->setShortcut(QKeySequence(d.shortcut));
            action->setCheckable(d.notes & Checkable);
            if (d.event) {
                const Event event = d.event;
                QObject::connect(action, &QAction::triggered, action, [&form, event] { event(form); });
            }
            item = action;
        }
        item->setObjectName(objectName(d.name));
        made.add(d.name.text, item);
        keep(d.name, item, keeper);
    }
}

} // namespace ui
