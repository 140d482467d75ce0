// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/announce.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// Makes news the accessible description of a control and keeps the control's own description in a
// dynamic property meanwhile. The property, valid while a Restorer waits, stops a second
// announcement from saving the first one's text as the control's own.
constexpr const char *Own = "ui_ownDescription";

// Gives the control its own description back once the focus has left it.
class Restorer : public QObject {
public:
    explicit Restorer(QWidget &control) : QObject(&control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::FocusOut) {
            auto *control = static_cast<QWidget *>(watched);
            control->setAccessibleDescription(control->property(Own).toString());
            // An invalid variant removes the dynamic property, so the next announcement saves the
            // description afresh.
            control->setProperty(Own, QVariant());
            control->removeEventFilter(this);
            // Deletion waits for the event loop, as the object is still inside its own filter.
            deleteLater();
        }
        return false;
    }
};

} // namespace

void announceOn(QWidget &control, const QString &text) {
    if (!control.property(Own).isValid()) {
        control.setProperty(Own, control.accessibleDescription());
        new Restorer(control);
    }
    if (control.accessibleDescription() != text) {
        control.setAccessibleDescription(text); // Qt raises the change
        return;
    }
    // Setting an equal description would change nothing, so a repeated text needs its event sent
    // by hand.
    QAccessibleEvent again(&control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&again);
}

void announce(QWidget &window, const QString &text) {
    QWidget *focus = window.window()->focusWidget();
    announceOn(focus ? *focus : *window.window(), text);
}

} // namespace ui
