#include "shared/ui/form.h"

#include "shared/ui/toolkit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace ui {

// The top-level widget of a Form. It hands its events to the form and keeps
// Qt's dialog habits (Escape hides, close hides) out of the way.
class FormWindow : public QDialog {
public:
    FormWindow(Form *form, Qt::WindowFlags flags) : QDialog(nullptr, flags), form_(form) {}
    Form *form_;
    QWidget *client = nullptr;

    void reject() override {}

protected:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::WindowActivate && form_) form_->set_.activated(form_);
        return QDialog::event(e);
    }
    void closeEvent(QCloseEvent *e) override {
        e->ignore();
        if (form_ && form_->controlBox_) form_->onCloseButton();
    }
    void keyPressEvent(QKeyEvent *e) override {
        if (e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }
};

FormSet::FormSet() {
    onLastUnload = [] { QCoreApplication::quit(); };
}

void FormSet::loaded(Form *) {
    ++loaded_;
    ended_ = false;
}

void FormSet::unloaded(Form *form) {
    if (active_ == form) active_ = nullptr;
    if (--loaded_ == 0) {
        ended_ = true;
        if (onLastUnload) onLastUnload();
    }
}

void FormSet::activated(Form *form) {
    if (active_ == form) return;
    active_ = form;
    form->onActivate();
}

Form::Form(FormSet &set) : set_(set) {}

Form::~Form() {
    if (window_) {
        static_cast<FormWindow *>(window_.data())->form_ = nullptr;
        delete window_.data();
    }
}

bool Form::isVisible() const {
    return window_ && window_->isVisible();
}

QDialog &Form::window() {
    load();
    return *window_;
}

void Form::load() {
    if (window_) return;
    const WindowDesign d = design();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (d.controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (d.owner) flags |= Qt::Dialog;
    if (d.minButton) flags |= Qt::WindowMinimizeButtonHint;
    controlBox_ = d.controlBox;
    auto *w = new FormWindow(this, flags);
    window_ = w;
    if (d.owner) {
        d.owner->window().winId();
        w->winId();
        w->windowHandle()->setTransientParent(d.owner->window().windowHandle());
    }
    w->setWindowTitle(d.caption);
    if (!d.icon.isNull()) w->setWindowIcon(d.icon);
    w->setSizeGripEnabled(false);

    int menuHeight = 0;
    if (d.hasMenu) {
        menu_ = new QMenuBar(w);
        menu_->setNativeMenuBar(false);
    }
    w->client = new QWidget(w);
    build(*w->client);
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
    if (d.left >= 0 && d.top >= 0) w->move(twips(d.left), twips(d.top));

    set_.loaded(this);
    loading_ = true;
    hiddenInLoad_ = false;
    onLoad();
    loading_ = false;
}

void Form::show() {
    const bool fresh = !window_;
    load();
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
    window_ = nullptr;
    menu_ = nullptr;
    w->form_ = nullptr;
    dropControls();
    w->hide();
    w->deleteLater();
    set_.unloaded(this);
}

QString Form::caption() const {
    return window_ ? window_->windowTitle() : design().caption;
}

void Form::setCaption(const QString &caption) {
    window().setWindowTitle(caption);
}

int Form::widthTwips() const {
    if (window_) return (window_->width() + 2 * FramePx) * 15;
    const WindowDesign d = design();
    return d.clientSize ? d.width + 2 * FramePx * 15 : d.width;
}

void Form::setWidthTwips(int width) {
    QDialog &w = window();
    const int clientW = twips(width) - 2 * FramePx;
    auto *fw = static_cast<FormWindow *>(&w);
    fw->client->setFixedWidth(clientW);
    if (menu_) menu_->setFixedWidth(clientW);
    w.setFixedWidth(clientW);
}

QMenuBar *Form::menuBar() const {
    return menu_;
}

} // namespace ui
