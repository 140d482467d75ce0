// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/context_menu.h"

#include "shared/ui/controls/columns.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace ui {

namespace {

// Where a menu opened from the keyboard appears: on the current item of a
// list or of the focused column, else in the middle of the control.
QPoint keyboardPlace(QWidget *target) {
    if (auto *columns = qobject_cast<Columns *>(target)) {
        const int column = columns->focusColumn();
        const QRect item = columns->itemRect(column, columns->currentRow(column));
        const QRect place = item.isEmpty() ? columns->columnRect(column) : item;
        return columns->mapToGlobal(item.isEmpty() ? place.topLeft() + QPoint(4, 4) : place.center());
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid() && view->viewport()->rect().intersects(item))
            return view->viewport()->mapToGlobal(item.center());
        return view->viewport()->mapToGlobal(QPoint(4, 4));
    }
    return target->mapToGlobal(target->rect().center());
}

// The menu a target was given, which later commands for it join.
constexpr char MenuProperty[] = "trimelContextMenu";

class Menu : public QObject {
public:
    explicit Menu(QWidget &owner) : QObject(&owner) {}

    // Commands added later come after a separator, in their own group.
    void append(const QList<ContextCommand> &commands) {
        if (!items_.isEmpty()) items_.append({nullptr, {}, {}});
        QWidget &owner = this->owner();
        for (const ContextCommand &command : commands) {
            auto *action = new QAction(command.name, &owner);
            QList<QKeySequence> keys = {command.shortcut};
            keys += command.moreShortcuts;
            keys.removeAll(QKeySequence());
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            action->setShortcutVisibleInContextMenu(true);
            owner.addAction(action);
            QObject::connect(action, &QAction::triggered, this, [command] {
                if (command.available()) command.run();
            });
            items_.append({action, command.available, command.caption});
            keys_ += keys;
        }
    }

    void attach(QWidget *target) {
        target->setProperty(MenuProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        target->installEventFilter(this);
        target->setContextMenuPolicy(Qt::DefaultContextMenu);
        if (target->focusPolicy() == Qt::NoFocus) {
            target->setFocusPolicy(Qt::StrongFocus);
            framed_.append(target);
            // Last in the Tab order, so that the window's first stop stays
            // where it was: a widget given a parent again joins the chain's
            // end. It then goes back under the sibling it lay under, so that
            // what it covers stays as designed.
            const bool hidden = target->isHidden();
            QWidget *parent = target->parentWidget();
            QWidget *above = nullptr;
            const QObjectList &siblings = parent->children();
            for (qsizetype i = siblings.indexOf(target) + 1; !above && i < siblings.size(); ++i)
                above = qobject_cast<QWidget *>(siblings.at(i));
            target->setParent(nullptr);
            target->setParent(parent);
            target->setHidden(hidden);
            if (above) target->stackUnder(above);
        }
    }

    QWidget &owner() const { return *static_cast<QWidget *>(parent()); }

    // The menu that `target` was given by `owner`, if any.
    static Menu *of(const QWidget *target, const QWidget &owner) {
        auto *menu = dynamic_cast<Menu *>(target->property(MenuProperty).value<QObject *>());
        return menu && &menu->owner() == &owner ? menu : nullptr;
    }

    // A text box of the window leaves the command keys to the window; its
    // own menu and Ctrl+Insert still copy its selection.
    void yieldKeysOf(QLineEdit *box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget) return false;
        switch (event->type()) {
        case QEvent::ContextMenu: {
            if (qobject_cast<QLineEdit *>(widget)) return false;
            auto *e = static_cast<QContextMenuEvent *>(event);
            open(widget, e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : keyboardPlace(widget));
            return true;
        }
        case QEvent::KeyPress: {
            auto *e = static_cast<QKeyEvent *>(event);
            const bool shiftF10 = e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier;
            if (qobject_cast<QLineEdit *>(widget) || !(shiftF10 || e->key() == Qt::Key_Menu)) return false;
            open(widget, keyboardPlace(widget));
            return true;
        }
        case QEvent::ShortcutOverride: {
            auto *e = static_cast<QKeyEvent *>(event);
            if (!isCommandKey(e)) return false;
            // Not claimed by the control: the window's shortcut runs.
            e->ignore();
            return true;
        }
        case QEvent::Paint:
            if (!framed_.contains(widget) || !widget->hasFocus()) return false;
            static_cast<QObject *>(widget)->event(event);
            paintFocusFrame(widget);
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (framed_.contains(widget)) widget->update();
            return false;
        default:
            return false;
        }
    }

private:
    struct Item {
        QAction *action = nullptr;
        std::function<bool()> available;
        std::function<QString()> caption;
    };

    bool isCommandKey(const QKeyEvent *e) const {
        const QKeySequence pressed(e->keyCombination());
        for (const QKeySequence &key : keys_)
            if (key.matches(pressed) == QKeySequence::ExactMatch) return true;
        return false;
    }

    // The Menu key may come as a key and, from the platform, as a context
    // menu event as well: one menu opens.
    void open(QWidget *target, const QPoint &place) {
        if (shown_ && shown_->isVisible()) return;
        auto *menu = new QMenu(target);
        shown_ = menu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const Item &item : items_) {
            if (!item.action) {
                menu->addSeparator();
                continue;
            }
            item.action->setEnabled(item.available());
            if (item.caption) item.action->setText(item.caption());
            menu->addAction(item.action);
        }
        // The window's shortcuts work again once the menu is gone.
        QObject::connect(menu, &QMenu::aboutToHide, this, [this] {
            for (const Item &item : items_)
                if (item.action) item.action->setEnabled(true);
        });
        menu->popup(place);
    }

    // A dotted line round the inside, as the lists mark their current item:
    // the picture itself stays as it is drawn.
    static void paintFocusFrame(QWidget *widget) {
        QPainter p(widget);
        p.setPen(QPen(widget->palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(widget->rect().adjusted(0, 0, -1, -1));
    }

    QList<Item> items_; // a separator has no action
    QList<QKeySequence> keys_;
    QList<QWidget *> framed_;
    QPointer<QMenu> shown_;
};

} // namespace

void addContextMenu(QWidget &owner, const QList<QWidget *> &targets, const QList<ContextCommand> &commands) {
    Menu *menu = targets.isEmpty() ? nullptr : Menu::of(targets.first(), owner);
    if (!menu) {
        menu = new Menu(owner);
        for (QLineEdit *box : owner.window()->findChildren<QLineEdit *>())
            menu->yieldKeysOf(box);
    }
    menu->append(commands);
    for (QWidget *target : targets)
        if (Menu::of(target, owner) != menu) menu->attach(target);
}

void copyTable(const core::Table &table) {
    auto *data = new QMimeData;
    data->setText(core::tabSeparated(table, QLocale::system()));
    data->setData(QStringLiteral("text/csv"), core::commaSeparated(table).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

ContextCommand tableCopyCommand(const QString &name, std::function<core::Table()> table) {
    return {name, QKeySequence::Copy, [table] { return !table().rows.isEmpty(); },
            [table] { copyTable(table()); }};
}

void addTableCopy(QWidget &owner, const QList<QWidget *> &columns, const QString &name,
                  std::function<core::Table()> table) {
    addContextMenu(owner, columns, {tableCopyCommand(name, std::move(table))});
}

} // namespace ui
