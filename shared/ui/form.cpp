// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/form.h"

#include "shared/ui/pictures.h"
#include "shared/ui/twips.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace ui {

// The top-level widget of a Form. It hands its events to the form, presses
// the default button on Enter and keeps the other keys to the controls.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // The focus signal is the application's, so it also reports moves in other windows;
    // focusMoved() has to sort out its own.
    FormWindow(Form *form, Qt::WindowFlags flags, QAccessible::Role role)
        : QWidget(nullptr, flags), form_(form), role(role) {
        focus_ = connect(qApp, &QApplication::focusChanged, this, &FormWindow::focusMoved);
    }
    // The focus moves on while the widget goes: the window hears no more of it.
    ~FormWindow() override { disconnect(focus_); }
    // Null once the form unloads or dies, though the widget may live a little longer; handlers
    // that use it test it first.
    Form *form_ = nullptr;
    QWidget *client = nullptr;
    const QAccessible::Role role; // what a screen reader announces it as

    // The button that Enter presses when no other button stands in for it.
    void findMainDefault() {
        // Runs once after build(), because the default mark later wanders with the focus and no
        // longer tells which button the design chose.
        for (QPushButton *b : buttons())
            if (b->isDefault()) {
                mainDefault_ = b;
                return;
            }
    }

    void setVisible(bool visible) override {
        const bool shown = testAttribute(Qt::WA_WState_ExplicitShowHide);
        // A repeat of the present state stops here, so showing an open window does not place the
        // focus anew. A widget not yet shown or hidden explicitly goes through.
        if (visible == !testAttribute(Qt::WA_WState_Hidden) && shown) return;
        QWidget::setVisible(visible);
        if (visible && !testAttribute(Qt::WA_ShowWithoutActivating)) focusAtShow();
    }

protected:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::WindowActivate && form_) form_->set_.activated(form_);
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent *e) override {
        // Refused whatever follows: Qt must not close the widget itself, as unload() hides and
        // deletes it in its own order.
        e->ignore();
        if (form_ && form_->controlBox_) form_->onCloseButton();
    }
    void keyPressEvent(QKeyEvent *e) override {
        // Returning without ignore() leaves the event accepted, so Escape ends here. A shortcut
        // from onEscape() is matched before the key press gets this far.
        if (e->matches(QKeySequence::Cancel)) return;
        // The keypad's Enter carries KeypadModifier and must still count as plain; Shift+Return
        // does not.
        const bool plain =
            !e->modifiers() || (e->modifiers() & Qt::KeypadModifier && e->key() == Qt::Key_Enter);
        if (!plain || (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)) {
            e->ignore();
            return;
        }
        for (QPushButton *b : buttons())
            if (b->isDefault() && b->isVisible()) {
                // A disabled default button still uses up the key: nothing is pressed, and no
                // other button is tried.
                if (b->isEnabled()) b->click();
                return;
            }
    }
    void showEvent(QShowEvent *e) override {
        // Spontaneous shows come from the window system, such as a restore after minimising, and
        // must not shift the window. WA_Moved is set by the move() in load() for a designed place.
        if (e->spontaneous() || testAttribute(Qt::WA_Moved)) return;
        const Qt::WindowStates state = windowState();
        moveToTheMiddle();
        setAttribute(Qt::WA_Moved, false); // placed, but not by the design: the next show places it again
        if (state != windowState()) setWindowState(state);
    }

private:
    QPointer<QPushButton> mainDefault_;
    QMetaObject::Connection focus_;

    // findChildren() goes down through the whole tree, so buttons in a separate window parented
    // here are filtered out.
    QList<QPushButton *> buttons() {
        QList<QPushButton *> own;
        for (QPushButton *b : findChildren<QPushButton *>())
            if (b->window() == this) own << b;
        return own;
    }
    static QPushButton *autoDefault(QWidget *w) {
        auto *b = qobject_cast<QPushButton *>(w);
        return b && b->autoDefault() ? b : nullptr;
    }

    // A button that takes Enter is the default while it has the focus; when
    // the focus leaves it, the window's own default is back.
    void focusMoved(QWidget *old, QWidget *now) {
        if (QPushButton *b = autoDefault(old); b && b->window() == this) {
            for (QPushButton *other : buttons())
                other->setDefault(false);
            if (mainDefault_) mainDefault_->setDefault(true);
        }
        if (QPushButton *b = autoDefault(now); b && b->window() == this) {
            for (QPushButton *other : buttons())
                if (other != b) other->setDefault(false);
            b->setDefault(true);
        }
    }

    // Where the focus starts: a window whose first control is another button
    // starts on its default button. A window without a default keeps none:
    // Enter in its boxes presses nothing.
    // A window with no control focused gives the focus to its first one, as
    // Qt does once the window is active: a screen reader that asks earlier,
    // and Tab, find it there.
    void focusAtShow() {
        if (!focusWidget())
            for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
                if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                    w->isVisibleTo(this)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
        QWidget *focus = focusWidget();
        if (!focus) focus = this;
        if (mainDefault_ && focus->focusPolicy() == Qt::NoFocus) {
            QWidget *first = focus;
            while ((first = first->nextInFocusChain()) != focus && first->focusPolicy() == Qt::NoFocus) {
            }
            if (first != mainDefault_ && qobject_cast<QPushButton *>(first)) mainDefault_->setFocus();
        }
        if (!focus->hasFocus()) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(focus, &in);
        }
    }

    // The middle of the screen, the window frame allowed for, within the screen.
    void moveToTheMiddle() {
        const QWindow *parent = windowHandle() ? windowHandle()->transientParent() : nullptr;
        // An owned window follows its owner's screen; otherwise, with several screens, the one
        // under the cursor is taken. With no screen found, desk is empty and the limits below put
        // the window at 0, 0.
        QScreen *screen = parent ? parent->screen()
                          : QGuiApplication::primaryScreen()->virtualSiblings().size() > 1
                              ? QGuiApplication::screenAt(QCursor::pos())
                              : this->screen();
        const QRect desk = screen ? screen->availableGeometry() : QRect();
        int frameW = 0, frameH = 0;
        // The frame is measured on windows already visible, as the gap between outer position and
        // client geometry. If nothing is measured, or the values are implausibly large, 10 and 40
        // are assumed.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (int i = 0; (frameW == 0 || frameH == 0) && i < windows.size(); ++i)
            if (const QWidget *w = windows.at(i); w->isVisible()) {
                frameW = std::max(frameW, w->geometry().x() - w->x());
                frameH = std::max(frameH, w->geometry().y() - w->y());
            }
        if (frameW == 0 || frameH == 0 || frameW >= 10 || frameH >= 40) {
            frameH = 40;
            frameW = 10;
        }
        QPoint centre(desk.x() + desk.width() / 2, desk.y() + desk.height() / 2);
        if (parent) {
            const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
            centre = QPoint(origin.x() + parent->width() / 2, origin.y() + parent->height() / 2);
        }
        // On a 1920 by 1040 desk, a 400 by 300 window with frame 10 and 40 goes to 750, 330: its
        // client area then starts at 760, 370 and is centred on 960, 520.
        QPoint p(centre.x() - width() / 2 - frameW, centre.y() - height() / 2 - frameH);
        if (p.x() + frameW + width() > desk.x() + desk.width())
            p.setX(desk.x() + desk.width() - width() - frameW);
        // Comes after the right-hand limit so that the left edge wins: a window wider than the
        // desk keeps its left side in view and runs over on the right. The vertical pair works
        // alike.
        if (p.x() < desk.x()) p.setX(desk.x());
        if (p.y() + frameH + height() > desk.y() + desk.height())
            p.setY(desk.y() + desk.height() - height() - frameH);
        if (p.y() < desk.y()) p.setY(desk.y());
        if (screen && windowHandle() && windowHandle()->screen() != screen) windowHandle()->setScreen(screen);
        move(p);
    }
};

namespace {

// F10 puts the focus on the menu bar, as a lone Alt does, and takes it away
// again. QMenuBar keeps that keyboard mode to itself and enters it when it
// sees Alt pressed and released alone: F10 hands it one.
void takeF10(QWidget &window) {
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
            QKeyEvent pressed(type, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(&window, &pressed);
        }
        QKeyEvent released(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &released);
    });
}

// A plain widget would be announced as a filler: a window is a frame (a main
// window) or a dialog.
QAccessibleInterface *windowAccessible(const QString &key, QObject *object) {
    // Qt asks the factory about objects of other classes too, and null leaves those to it. The
    // text must match the class name with its namespace, or windows lose their role.
    if (key == QLatin1String("ui::FormWindow") && object && object->isWidgetType()) {
        auto *window = static_cast<FormWindow *>(object);
        return new QAccessibleWidget(window, window->role);
    }
    return nullptr;
}

// A designed place, moved as little as keeps the whole window, frame
// included, on the screen that holds it: a larger desktop font grows the
// windows, and a small screen may not hold them where they were designed.
QPoint onScreen(QPoint place, QSize size, int caption) {
    const QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return place;
    const QRect desk = screen->availableGeometry();
    const QSize outer = size + QSize(2 * FramePx, caption + 2 * FramePx);
    place.setX(std::max(std::min(place.x(), desk.x() + desk.width() - outer.width()), desk.x()));
    place.setY(std::max(std::min(place.y(), desk.y() + desk.height() - outer.height()), desk.y()));
    return place;
}

} // namespace

FormSet::FormSet() {
    onLastUnload = [] { QCoreApplication::quit(); };
}

void FormSet::loaded(Form *) {
    ++loaded_;
    // A window loaded after the last one went takes the ended state back.
    ended_ = false;
}

void FormSet::unloaded(Form *form) {
    // Forgotten so that the form's next window counts as newly activated and runs its handler
    // again.
    if (active_ == form) active_ = nullptr;
    if (--loaded_ == 0) {
        // Set before the callback, which can thus already see ended() as true.
        ended_ = true;
        if (onLastUnload) onLastUnload();
    }
}

void FormSet::activated(Form *form) {
    // Losing activation to another program does not clear active_, so coming back to the same
    // window runs no handler.
    if (active_ == form) return;
    active_ = form;
    form->onActivate();
}

Form::Form(FormSet &set) : set_(set) {}

Form::~Form() {
    if (window_) {
        // Cut first, since deleting the widget can still send events, which must not reach a form
        // being destroyed.
        static_cast<FormWindow *>(window_.data())->form_ = nullptr;
        delete window_.data();
    }
}

bool Form::isVisible() const {
    return window_ && window_->isVisible();
}

QWidget &Form::window() {
    load();
    return *window_;
}

void Form::load() {
    if (window_) return;
    const WindowDesign &d = design();
    Form *const owner = this->owner();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (owner) flags |= Qt::Dialog;
    if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
    controlBox_ = d.controlBox;
    static const bool factory = (QAccessible::installFactory(windowAccessible), true);
    (void)factory;
    // The program's main window is the one with the menu bar; the others are its dialogs.
    auto *w = new FormWindow(this, flags, d.hasMenu ? QAccessible::Window : QAccessible::Dialog);
    window_ = w;
    if (owner) {
        owner->window().winId();
        w->winId();
        w->windowHandle()->setTransientParent(owner->window().windowHandle());
    }
    w->setWindowTitle(QString::fromUtf8(d.caption));
    if (d.icon) w->setWindowIcon(icon(QString::fromLatin1(d.icon)));

    int menuHeight = 0;
    if (d.hasMenu) {
        menu_ = new QMenuBar(w);
        menu_->setNativeMenuBar(false);
        takeF10(*w);
    }
    w->client = new QWidget(w);
    build(*w->client);
    w->findMainDefault();
    if (menu_) {
        menuHeight = menu_->sizeHint().height();
        menu_->setGeometry(0, 0, 0, menuHeight);
    }

    const int caption = d.border == Border::FixedToolWindow ? ToolCaptionPx : CaptionPx;
    // Width set at run time is the outer width, frame included, whichever way
    // the design gives its size.
    const int clientW = d.clientSize ? twips(d.width) : twips(d.width) - 2 * FramePx;
    const int clientH =
        d.clientSize ? twips(d.height) : twips(d.height) - caption - 2 * FramePx - (d.hasMenu ? MenuPx : 0);
    w->client->setGeometry(0, menuHeight, clientW, clientH);
    if (menu_) menu_->setFixedWidth(clientW);
    w->setFixedSize(clientW, menuHeight + clientH);
    if (d.left >= 0 && d.top >= 0) w->move(onScreen(QPoint(twips(d.left), twips(d.top)), w->size(), caption));

    set_.loaded(this);
    loading_ = true;
    hiddenInLoad_ = false;
    onLoad();
    loading_ = false;
}

void Form::show() {
    const bool fresh = !window_;
    load();
    // The load handler may have unloaded the window or hidden it; the hide counts only for the
    // show that caused the load, and a later show() does open it.
    if (!window_ || (fresh && hiddenInLoad_)) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::hide() {
    if (loading_) hiddenInLoad_ = true;
    if (window_) window_->hide();
}

void Form::unload() {
    if (!window_) return;
    onUnload();
    auto *w = static_cast<FormWindow *>(window_.data());
    // A dialog that goes while the user is at it hands the keyboard back to
    // its main window, which a desktop without a window manager, or one that
    // lets a screen reader's window take it, would leave with none.
    Form *const back = w->isActiveWindow() ? owner() : nullptr;
    window_ = nullptr;
    menu_ = nullptr;
    w->form_ = nullptr;
    dropControls();
    w->hide();
    w->deleteLater();
    if (back && back->isVisible()) back->window().activateWindow();
    set_.unloaded(this);
}

QString Form::caption() const {
    return window_ ? window_->windowTitle() : QString::fromUtf8(design().caption);
}

void Form::setCaption(const QString &caption) {
    window().setWindowTitle(caption);
}

// Answers without loading the window. At 15 twips a pixel, a 394 pixel window gives (394 + 6) * 15
// = 6000; a design given as client size gains 90 for the frame.
int Form::widthTwips() const {
    if (window_) return (window_->width() + 2 * FramePx) * 15;
    const WindowDesign &d = design();
    return d.clientSize ? d.width + 2 * FramePx * 15 : d.width;
}

// Loads the window if needed. Client area, menu bar and window are all fixed in size, so each must
// be changed together.
void Form::setWidthTwips(int width) {
    QWidget &w = window();
    const int clientW = twips(width) - 2 * FramePx;
    auto *fw = static_cast<FormWindow *>(&w);
    fw->client->setFixedWidth(clientW);
    if (menu_) menu_->setFixedWidth(clientW);
    w.setFixedWidth(clientW);
}

QMenuBar *Form::menuBar() const {
    return menu_;
}

void onEscape(QWidget &client, std::function<void()> act) {
    // Owned by the client widget, so it goes with the window at unload and build() must set it
    // again. It answers wherever in the window the focus is.
    auto *escape = new QShortcut(QKeySequence::Cancel, &client);
    QObject::connect(escape, &QShortcut::activated, &client, std::move(act));
}

} // namespace ui

#include "form.moc"
