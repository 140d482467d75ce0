// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/testkit.h"

#include "shared/core/recordfile.h"
#include "shared/ui/application.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/fonts.h"
#include "shared/ui/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iomanip>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace core {

// Gives tests their shared tools: readable printing of values, simulated input, checks of how
// windows look, file snapshots, failing writes and child processes. The look checks take the texts
// in view, compare pictures with and without them for contrast, and set font measures against the
// room the style leaves; they describe faults as text, empty when there are none. Several tools
// change state of the whole process, such as the palette, the file system hooks or the file size
// limit. Some put it back when destroyed, others leave it changed and suit a child process.
void PrintTo(Icon icon, std::ostream *os) {
    // The value of the enumerator is the index, so the names must stay in the order of the
    // enumeration and a new icon needs its name here. The two lists below follow the same rule.
    static const char *const names[] = {"Icon::None", "Icon::Error", "Icon::Warning", "Icon::Information"};
    *os << names[int(icon)];
}
void PrintTo(Buttons buttons, std::ostream *os) {
    static const char *const names[] = {"Buttons::Ok", "Buttons::YesNo"};
    *os << names[int(buttons)];
}
void PrintTo(Answer answer, std::ostream *os) {
    static const char *const names[] = {"Answer::Ok", "Answer::Yes", "Answer::No"};
    *os << names[int(answer)];
}
void PrintTo(const Message &message, std::ostream *os) {
    PrintTo(message.icon, os);
    *os << " \"" << message.title.toStdString() << "\": \"" << message.text.toStdString() << '"';
}

} // namespace core

namespace testkit {

void type(QWidget *widget, const QString &text) {
    for (QChar ch : text) {
        Qt::Key key = Qt::Key_unknown;
        // Digits and the blank carry their real key code besides their text, for controls that
        // look at the key: "7" becomes Key_0 + 7. Other characters go as Key_unknown and count by
        // their text alone.
        if (ch == QLatin1Char(' '))
            key = Qt::Key_Space;
        else if (ch.isDigit())
            key = Qt::Key(Qt::Key_0 + ch.digitValue());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

void settle() {
    // processEvents does not deliver deferred deletions by itself. The first round frees what was
    // already handed to deleteLater, the second what the events in between handed to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString toldAsNews(QWidget &window, int waitMs) {
    // The notice is looked up afresh at every poll, so one made during the wait is found. It
    // counts only when visible and announced in the Notification role; otherwise the answer is
    // empty.
    const auto told = [&window] {
        QWidget *n = ui::notice(window);
        QAccessibleInterface *iface = n ? QAccessible::queryAccessibleInterface(n) : nullptr;
        return iface && n->isVisible() && iface->role() == QAccessible::Notification
                   ? iface->text(QAccessible::Name)
                   : QString();
    };
    // The outcome of the wait is dropped because the last look decides. With waitMs at 0 there is
    // a single look and no event is processed.
    if (waitMs > 0) (void)QTest::qWaitFor([&] { return !told().isEmpty(); }, waitMs);
    return told();
}
// Watches each dialog that shows modally, which only a dialog running in its
// own event loop does here, and closes one that outstays its patience.
class ForgottenBoxes::Watch : public QObject {
public:
    explicit Watch(std::chrono::milliseconds patience) : patience_(patience) {
        // A filter on the application sees the events of all objects in its thread, so dialogs
        // need not be known beforehand. Destroying the watch removes the filter.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched);
                dialog && dialog->isWindow() && dialog->isModal())
                watch(dialog);
        // The event is passed on in every case; watching must not change how a dialog shows.
        return false;
    }

private:
    // The same dialog shown again is watched from its new show on.
    void watch(QDialog *dialog) {
        // The property's name holds this watch's address, so two watches alive together do not
        // overwrite each other's mark on one dialog.
        const QByteArray mark = "testkitShown" + QByteArray::number(quintptr(this));
        // Numbers the shows so that a late timer knows its own. A dialog shown as 1, closed and
        // shown again as 2 makes the first timer find 2 and leave it alone.
        const int shown = ++shows_;
        dialog->setProperty(mark, shown);
        // The guarded pointer turns null if the dialog is deleted before the time is up, and
        // passing the watch as context drops the timer along with the watch.
        QTimer::singleShot(patience_, this, [this, dialog = QPointer<QDialog>(dialog), mark, shown] {
            if (!dialog || !dialog->isVisible() || dialog->property(mark).toInt() != shown) return;
            const auto *box = qobject_cast<QMessageBox *>(dialog.data());
            ADD_FAILURE() << "A modal " << dialog->metaObject()->className() << " stayed open for "
                          << patience_.count() << " ms with nothing to answer it, and was closed: \""
                          << dialog->windowTitle().toStdString() << "\" "
                          << (box ? box->text() : QString()).toStdString();
            // Rejecting ends the dialog's own event loop, so the test goes on with a failure
            // recorded instead of hanging.
            dialog->reject();
        });
    }

    std::chrono::milliseconds patience_;
    int shows_ = 0;
};

ForgottenBoxes::ForgottenBoxes(std::chrono::milliseconds patience)
    : watch_(std::make_unique<Watch>(patience)) {}
// Defined here because destroying the unique_ptr needs the full definition of Watch, which this
// source file holds.
ForgottenBoxes::~ForgottenBoxes() = default;

QString accessibleName(QWidget *control) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The old palette is taken before the new one is set, and the destructor puts it back. Guards that
// overlap must therefore end in the reverse order of their making.
DarkDesktop::DarkDesktop() : saved_(QApplication::palette()) {
    const QColor text(0xee, 0xee, 0xec);
    // The colours go by position: window text, button, light, dark, mid, text, bright text, base
    // and window. Shadow and the highlight pair have no place in this constructor and are set
    // separately below.
    QPalette p(text, QColor(0x37, 0x37, 0x37), QColor(0x51, 0x51, 0x51), QColor(0x1e, 0x1e, 0x1e),
               QColor(0x2a, 0x2a, 0x2a), text, Qt::white, QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
}

DarkDesktop::~DarkDesktop() {
    QApplication::setPalette(saved_);
}

namespace {

// The text's own colour roles made transparent while `body` runs; a frame's
// caption colour only: the texts inside that take it from the frame keep it.
void withoutText(QWidget *control, const std::function<void()> &body) {
    const bool frame = qobject_cast<ui::Frame *>(control);
    std::vector<std::pair<QWidget *, QPalette>> inside;
    if (frame)
        for (QWidget *w : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            inside.emplace_back(w, w->palette());
            // Setting a role to the brush it already has marks it as the child's own, so the child
            // no longer inherits it from the frame. Without this the transparent caption colour
            // would spread to the texts inside.
            QPalette kept = w->palette();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                kept.setBrush(group, QPalette::WindowText, kept.brush(group, QPalette::WindowText));
            w->setPalette(kept);
        }
    const QPalette saved = control->palette();
    QPalette clear = saved;
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        if (!frame || role == QPalette::WindowText) clear.setColor(role, Qt::transparent);
    control->setPalette(clear);
    body();
    // The control gets its colour back before its children return to inheriting, so they do not
    // pick up the transparent one in between.
    control->setPalette(saved);
    for (const auto &[w, palette] : inside)
        w->setPalette(palette);
}

// What a failure calls a control: its name, or its parent's for a part that has none.
QString controlName(const QWidget *w) {
    return w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName();
}

QString shownText(QWidget *w) {
    if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
    if (auto *box = qobject_cast<QGroupBox *>(w)) return box->title();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text();
    // An editable combo box yields nothing here, because its text belongs to a line edit inside it
    // that is a child widget and gets visited by itself.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
        return combo->currentText();
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items.join(QLatin1Char(' '));
    }
    return {};
}

} // namespace

// Leaves out hidden sections, empty headings and sections wholly out of view. A section partly in
// view is given whole, so its place may reach past the header's edge.
QList<HeadingText> headingTexts(const QHeaderView &header) {
    QList<HeadingText> shown;
    const QRect room = header.viewport()->rect();
    for (int i = 0; i < header.count(); ++i) {
        const QString text = header.model()->headerData(i, header.orientation()).toString();
        if (header.isSectionHidden(i) || text.isEmpty()) continue;
        const QRect section =
            header.orientation() == Qt::Horizontal
                ? QRect(header.sectionViewportPosition(i), 0, header.sectionSize(i), room.height())
                : QRect(0, header.sectionViewportPosition(i), room.width(), header.sectionSize(i));
        if (!section.intersects(room)) continue;
        // Sections are measured in the viewport, while callers work in the header's coordinates,
        // hence the shift by the viewport's position.
        shown.append({i, text, section.translated(header.viewport()->pos())});
    }
    return shown;
}

// Rows and columns are those directly under the view's root index. A cell must lie in view with
// its full height, but sideways a part is enough.
QList<CellText> cellTexts(const QAbstractItemView &view) {
    QList<CellText> shown;
    const QAbstractItemModel *model = view.model();
    if (!model) return shown;
    const QRect room = view.viewport()->rect();
    for (int r = 0; r < model->rowCount(view.rootIndex()); ++r)
        for (int c = 0; c < model->columnCount(view.rootIndex()); ++c) {
            const QModelIndex index = model->index(r, c, view.rootIndex());
            const QString text = index.data().toString();
            // A row scrolled partly out of view shows the rest of it when scrolled in.
            const QRect cell = view.visualRect(index);
            if (text.isEmpty() || !cell.intersects(room) || cell.top() < room.top() ||
                cell.bottom() > room.bottom())
                continue;
            shown.append({index, text, cell.translated(view.viewport()->pos())});
        }
    return shown;
}

namespace {

// The parts of a control that show a text, in the control: the whole of it,
// each column of columns that holds an item, each heading of a header and
// each cell of a table that has a text; each with the text, where the
// control shows more than one.
QList<std::pair<QRect, QString>> textPlaces(QWidget *w) {
    QList<std::pair<QRect, QString>> places;
    // A column with items is measured as one place. An empty one is skipped, since a place without
    // ink would count as unreadable.
    if (auto *columns = qobject_cast<ui::Columns *>(w)) {
        for (int c = 0; c < columns->columnCount(); ++c)
            if (columns->count(c) > 0) places.append({columns->columnRect(c), QString()});
        return places;
    }
    // This must come before the test for item views, because a QHeaderView is itself a
    // QAbstractItemView and would be taken for a table.
    if (auto *header = qobject_cast<QHeaderView *>(w)) {
        for (const HeadingText &h : headingTexts(*header))
            places.append({h.place.intersected(header->rect()), h.text.simplified()});
        return places;
    }
    // A list widget is an item view too, but is measured as a whole through shownText below.
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QListWidget *>(w)) {
        for (const CellText &cell : cellTexts(*view))
            places.append({cell.place, cell.text});
        return places;
    }
    if (shownText(w).trimmed().isEmpty()) return {};
    return {{w->rect(), QString()}};
}

// A control laid beyond the window's edge (Dunvar's folded legend) is not shown.
bool shownIn(QWidget &window, const QWidget *w) {
    // isVisibleTo answers for the case that the window is shown, so this also works before the
    // window itself is on screen.
    return w->isVisibleTo(&window) &&
           window.rect().intersects(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
}

// While `body` runs, a text box or a table shows its text unselected: a
// selection is drawn in the desktop's own pair of colours, whatever the
// window's design.
void unselected(QWidget *w, const std::function<void()> &body) {
    if (auto *view = qobject_cast<QAbstractItemView *>(w);
        view && view->selectionModel() && view->selectionModel()->hasSelection()) {
        // The selection is copied before it is cleared, as it has to be selected again after the
        // body.
        const QItemSelection selection = view->selectionModel()->selection();
        view->selectionModel()->clearSelection();
        body();
        view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(w);
    if (!edit || !edit->hasSelectedText()) return body();
    const int start = edit->selectionStart(), length = int(edit->selectedText().size());
    // Whether the cursor stood at the start tells which way the selection was made. With
    // characters 2 to 5 selected and the cursor at 2, the last line calls setSelection(5, -3),
    // which selects the same text and leaves the cursor at 2.
    const bool atStart = edit->cursorPosition() == start;
    edit->deselect();
    body();
    edit->setSelection(atStart ? start + length : start, atStart ? -length : length);
}

} // namespace

// Measures contrast from the painted pixels instead of the palette: each place is pictured with
// its text and with the text transparent, and the pixel that differs most counts. This covers
// colours from a style or a design as well. Disabled controls are passed over.
QString unreadableTexts(QWidget &window, double least) {
    QStringList unreadable;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!shownIn(window, w) || !w->isEnabled()) continue;
        for (const auto &[part, text] : textPlaces(w)) {
            const QRect place(w->mapTo(&window, part.topLeft()), part.size());
            QImage with, without;
            // Both pictures are taken inside the same unselected stretch, so that a selection's
            // colours enter neither and the text is the difference between them.
            unselected(w, [&] {
                with = window.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
                withoutText(
                    w, [&] { without = window.grab(place).toImage().convertToFormat(QImage::Format_RGB32); });
            });
            // 1 is the lowest contrast there is, so a text that paints nothing stays at 1 and is
            // reported for any limit above that.
            double best = 1;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    best = std::max(best, ui::contrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)));
            if (best < least) {
                const QString which = text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text);
                unreadable << controlName(w) + which + QLatin1Char(' ') + QString::number(best, 'f', 2);
            }
        }
    }
    return unreadable.join(QStringLiteral(", "));
}

// Writes a line for each widget inside the window: its path of names, then a word for each role
// with the active, inactive and disabled colour. The window's own palette is not among them.
// colourDifferences splits these lines at the blanks, so a word must not hold one.
QStringList windowColours(QWidget &window) {
    QStringList lines;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        QString line =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        // The parents' names up to the window go in front, which tells apart widgets that share a
        // name in different frames.
        for (QWidget *up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            line.prepend(up->objectName() + QLatin1Char('/'));
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
              QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText}) {
            line += QLatin1Char(' ') + QLatin1String(roles.valueToKey(role));
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                line += (group == QPalette::Active ? QLatin1Char('=') : QLatin1Char(',')) +
                        w->palette().color(group, role).name();
        }
        if (w->autoFillBackground()) line += QStringLiteral(" filled");
        lines << line;
    }
    return lines;
}

// Lines are paired by position, so both lists must come from windows that make their widgets in
// the same order. value() gives an empty text past the end, which makes a widget found in one list
// only show as a difference.
QString colourDifferences(const QStringList &opened, const QStringList &switched) {
    QStringList differ;
    for (qsizetype i = 0; i < std::max(opened.size(), switched.size()); ++i) {
        const QStringList a = opened.value(i).split(QLatin1Char(' ')),
                          b = switched.value(i).split(QLatin1Char(' '));
        if (a == b) continue;
        QString line =
            a.value(0) == b.value(0) ? a.value(0) : a.value(0) + QStringLiteral(" | ") + b.value(0);
        // The name is word 0 and already stands at the head of the line, so the comparison of
        // colours starts at word 1.
        for (qsizetype j = 1; j < std::max(a.size(), b.size()); ++j)
            if (a.value(j) != b.value(j))
                line += QLatin1Char(' ') + a.value(j) + QStringLiteral(" | ") + b.value(j);
        differ << line;
    }
    return differ.join(QLatin1Char('\n'));
}

// Opens the windows, turns the desktop dark under them and compares them with windows newly opened
// in the dark. The newly opened ones are then switched back to light in the second round, so both
// directions are tested. open must give the same windows in the same order at every call.
void expectSwitchedAsOpened(const OpenWindows &open) {
    const auto named = [](ui::Form *form) {
        const QString caption = form->caption().trimmed();
        return (caption.isEmpty() ? accessibleName(&form->window()) : caption).toStdString();
    };
    std::vector<ui::Form *> forms = open();
    std::optional<DarkDesktop> dark;
    for (const char *to : {"dark", "light"}) {
        // The guard is empty in the first round, so it is made and the desktop turns dark. In the
        // second it is destroyed, which brings the saved palette back.
        if (dark)
            dark.reset();
        else
            dark.emplace();
        // Lets the open windows handle the change of palette before their colours are read.
        settle();
        std::vector<QStringList> switched;
        for (ui::Form *form : forms) {
            EXPECT_EQ(unreadableTexts(form->window(), ui::ReadableContrast), "") << to << ": " << named(form);
            // The colours are kept as text before open runs again, so the comparison needs nothing
            // from the earlier forms.
            switched.push_back(windowColours(form->window()));
        }
        forms = open();
        for (size_t i = 0; i < forms.size(); ++i)
            EXPECT_EQ(colourDifferences(windowColours(forms[i]->window()), switched.at(i)), "")
                << to << ": " << named(forms[i]);
    }
}

namespace {

// Blanks at the end of a text take room but show nothing.
QString shown(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A text with the size it needs and the size it is given, which fits() compares in both
// directions.
struct Fit {
    QString text;
    QSize needed, room;
};

// The style option is filled by hand because a line edit's own way of filling it is protected.
// Without a frame the line width must be 0, or the style would take off a border that is not
// drawn.
QRect lineEditRoom(const QLineEdit *edit) {
    QStyleOptionFrame o;
    o.initFrom(edit);
    o.rect = edit->rect();
    o.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, edit) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &o, edit);
    // A text box keeps 2 pixels free either side of its text, and shows no
    // more of its line than its contents' height.
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

// What the control's own text needs, and the room the style leaves it; none
// for a control without a text of its own.
std::optional<Fit> fitOf(QWidget *w) {
    const QFontMetrics m = w->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A label with a buddy shows its mnemonic underlined, without the "&".
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          (label->buddy() ? Qt::TextShowMnemonic : 0);
        // The text is laid out in the room itself: a wrapping label that is too long grows in
        // height, one that does not wrap grows in width, and either way fits() notices.
        return Fit{label->text(), m.boundingRect(room, flags, label->text()).size(), room.size()};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->title().isEmpty()) return std::nullopt;
        // A caption stands 6 pixels in from the frame's left, and keeps as much at its right.
        return Fit{box->title(), QSize(m.horizontalAdvance(box->title()) + 12, m.height()), box->size()};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty()) return std::nullopt;
        QStyleOptionButton o;
        o.initFrom(button);
        o.text = button->text();
        const bool radio = qobject_cast<QRadioButton *>(w), check = qobject_cast<QCheckBox *>(w);
        // The contents rectangle leaves out the indicator, so the text is measured against what
        // remains beside it, as a single line.
        if (radio || check) {
            const QRect room = w->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
            return Fit{o.text, QSize(m.horizontalAdvance(o.text), m.height()), room.size()};
        }
        const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &o, w);
        // A push button's caption is measured with wrapping, so it may take several lines as long
        // as their height fits.
        return Fit{o.text, m.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, o.text).size(),
                   room.size()};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty()) return std::nullopt;
        // Blanks at the end are not counted, since losing them cuts nothing a user could see.
        return Fit{edit->text(), QSize(m.horizontalAdvance(shown(edit->text())), m.height()),
                   lineEditRoom(edit).size()};
    }
    // An editable combo box gets no measure of its own; the line edit inside it is measured when
    // the callers reach it as a widget.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable()) {
        if (combo->currentText().isEmpty()) return std::nullopt;
        QStyleOptionComboBox o;
        o.initFrom(combo);
        o.frame = combo->hasFrame();
        o.currentText = combo->currentText();
        o.subControls = QStyle::SC_All;
        const QRect room =
            w->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, w);
        return Fit{o.currentText, QSize(m.horizontalAdvance(o.currentText), m.height()), room.size()};
    }
    if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        if (edit->toPlainText().isEmpty()) return std::nullopt;
        const QTextDocument *doc = edit->document();
        // The document's sizes are fractions of pixels and are rounded up, so that a text reaching
        // a little past the viewport still counts as cut.
        return Fit{edit->toPlainText(),
                   QSize(int(std::ceil(doc->idealWidth())), int(std::ceil(doc->size().height()))),
                   edit->viewport()->size()};
    }
    return std::nullopt;
}

// Gives lines such as: name "text" 120x15 in 100x17, the needed size first and the room second.
// The text is simplified so that line breaks in it do not split the message.
QString cutText(const QWidget *w, const QString &text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
        .arg(controlName(w), text.simplified())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

bool fits(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The headings of a header, each in its section as the style lays a heading's
// label out.
QStringList cutHeadings(const QHeaderView &header) {
    QStringList cut;
    const QFontMetrics m = header.fontMetrics();
    for (const HeadingText &h : headingTexts(header)) {
        QStyleOptionHeader o;
        o.initFrom(&header);
        o.rect = h.place;
        o.section = h.section;
        o.orientation = header.orientation();
        o.text = h.text;
        const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &o, &header);
        // The rectangle is large and no wrapping is asked for, so the heading is measured at its
        // natural width. Its own line breaks still count, and a heading of two lines needs the
        // height of both.
        const QSize needed = m.boundingRect(QRect(0, 0, 10000, 10000), 0, h.text).size();
        if (!fits(needed, room.size())) cut << cutText(&header, h.text, needed, room.size());
    }
    return cut;
}

// The figures of a table, each in its cell: a cell's text keeps the style's
// focus margin and a pixel free either side.
QStringList cutCells(const QAbstractItemView &view) {
    QStringList cut;
    // With a style margin of 2 this makes 3 pixels either side, so figures 40 pixels wide need a
    // cell of 46.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    for (const CellText &cell : cellTexts(view)) {
        // A model may give a cell a font of its own, for instance a bold one, which is wider than
        // the view's. The view's font is the fallback.
        const QVariant font = cell.index.data(Qt::FontRole);
        const QFontMetrics m(font.isValid() ? font.value<QFont>() : view.font());
        const QSize needed(m.horizontalAdvance(shown(cell.text)) + 2 * margin, m.height());
        if (!fits(needed, cell.place.size())) cut << cutText(&view, cell.text, needed, cell.place.size());
    }
    return cut;
}

} // namespace

// Looks at ui::Label alone, and unlike cutTexts also at labels laid beyond the window's edge, as
// it asks for visibility and not for position. The message shows the label's caption, while the
// measure comes from its text.
QStringList cutCaptions(QWidget &window) {
    QStringList cut;
    for (ui::Label *label : window.findChildren<ui::Label *>())
        if (const std::optional<Fit> fit = fitOf(label);
            label->isVisibleTo(&window) && fit && !fits(fit->needed, fit->room))
            cut << cutText(label, label->caption(), fit->needed, fit->room);
    return cut;
}

QString cutTexts(QWidget &window) {
    QStringList cut;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!shownIn(window, w)) continue;
        if (const std::optional<Fit> fit = fitOf(w); fit && !fits(fit->needed, fit->room))
            cut << cutText(w, fit->text, fit->needed, fit->room);
        // The items of a list box and of columns start 2 pixels into their item.
        const QFontMetrics m = w->fontMetrics();
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                const QString text = shown(list->item(i)->text());
                const QRect item = list->visualItemRect(list->item(i));
                // The room runs from the item's left to the edge of the viewport, not to the end
                // of the item, which may be wider than what is in view. A viewport of 100 pixels
                // with an item at 0 leaves 98.
                const QSize room(list->viewport()->width() - item.left() - 2, item.height());
                const QSize needed(m.horizontalAdvance(text), m.height());
                if (!fits(needed, room)) cut << cutText(w, text, needed, room);
            }
        }
        if (auto *columns = qobject_cast<ui::Columns *>(w)) {
            for (int c = 0; c < columns->columnCount(); ++c)
                for (int r = 0; r < columns->count(c); ++r) {
                    const QRect item = columns->itemRect(c, r);
                    if (item.isEmpty()) continue; // scrolled out of view
                    const QString text = shown(columns->text(c, r));
                    const QSize room(item.width() - 2, item.height()),
                        needed(m.horizontalAdvance(text), m.height());
                    if (!fits(needed, room)) cut << cutText(w, text, needed, room);
                }
        }
        // The header is tested first for the same reason as in textPlaces: it would pass as an
        // item view and be measured as a table.
        if (auto *header = qobject_cast<QHeaderView *>(w))
            cut << cutHeadings(*header);
        else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QListWidget *>(w))
            cut << cutCells(*view);
        if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : bar->actions()) {
                const QRect place = bar->actionGeometry(a);
                // A menu bar that is too narrow moves entries into an extension menu. Such an
                // entry has an empty place or one outside the bar, so it is found by position and
                // not by measuring its text.
                if (a->isVisible() && !a->isSeparator() && (place.isEmpty() || !bar->rect().contains(place)))
                    cut << QStringLiteral("%1 \"%2\" folded away").arg(controlName(w), a->text());
            }
        }
    }
    return cut.join(QStringLiteral(", "));
}

QString otherFaces(QWidget &window) {
    // QFontInfo tells the family really used, not the one asked for. A font that the system
    // replaced is therefore noticed, and both sides of the comparison go through the same lookup.
    const QString designed = QFontInfo(ui::sansSerif(ui::DesignedPoints)).family();
    QStringList other;
    if (const QString app = QFontInfo(QApplication::font()).family(); app != designed)
        other << QStringLiteral("the application ") + app;
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    // findChildren does not include the window itself, whose font its children may inherit.
    widgets.prepend(&window);
    for (QWidget *w : widgets)
        if (const QString family = QFontInfo(w->font()).family(); family != designed)
            other << controlName(w) + QLatin1Char(' ') + family;
    other.removeDuplicates();
    return other.join(QStringLiteral(", "));
}

void stillPicture(QWidget &window) {
    QImage before = window.grab().toImage();
    // Waits until two pictures taken 40 ms apart are the same, for at most 25 rounds, about a
    // second. A window that keeps changing is given up on without a failure, so callers cannot
    // take a return as proof of stillness.
    for (int i = 0; i < 25; ++i) {
        QTest::qWait(40);
        QImage now = window.grab().toImage();
        if (now == before) return;
        before = std::move(now);
    }
}

// Joins the three checks with semicolons, because each of them already separates its own findings
// with commas.
QString lookFaults(QWidget &window) {
    QStringList faults;
    for (const QString &found :
         {cutTexts(window), otherFaces(window), unreadableTexts(window, ui::ReadableContrast)})
        if (!found.isEmpty()) faults << found;
    return faults.join(QStringLiteral("; "));
}

QString boxFaults(const core::Message &message, core::Buttons buttons, core::Answer byDefault) {
    // Empty until a box has been looked at, which keeps "no box shown" apart from a box without
    // faults.
    std::optional<QString> faults;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before the look, so that the timer cannot start a second one on the same box.
        look.stop();
        faults = lookFaults(*box);
        box->reject();
    });
    // The timer must run before the box opens, because messageBox returns only after the box is
    // closed. The look happens inside the box's own event loop, and the reject there lets this
    // call return.
    look.start(20);
    ui::QtDialogs().messageBox(message, buttons, byDefault);
    return faults.value_or(QStringLiteral("no box shown"));
}

namespace {

// The colour that most of the image's pixels have.
QRgb commonest(const QImage &image) {
    // Counts every pixel, so the image must have at least one: the entry with the highest count is
    // read without a check. Among equally common colours the lowest value wins.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The columns of the image with a pixel off its ground, in runs from their
// first to their last column.
QList<std::pair<int, int>> inkRuns(const QImage &image, QRgb ground) {
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // A contrast of up to 1.1 counts as ground, which keeps faint shades from joining separate
        // runs. One pixel above that makes the whole column ink.
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = ui::contrastRatio(QColor(image.pixel(x, y)), QColor(ground)) > 1.1;
        if (!ink) continue;
        // A column next to the last run extends it and any other starts a new one: ink in columns
        // 3, 4, 5 and 9 gives the runs 3 to 5 and 9 to 9.
        if (!runs.isEmpty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The contrast of the image's columns `from` to `to` over its ground: that of
// their pixel that stands out most.
double inkContrast(const QImage &image, QRgb ground, int from, int to) {
    double best = 1;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < image.height(); ++y)
            best = std::max(best, ui::contrastRatio(QColor(image.pixel(x, y)), QColor(ground)));
    return best;
}

} // namespace

QString menuFaults(QMenu &menu) {
    QStringList faults;
    const QString designed = QFontInfo(ui::sansSerif(ui::DesignedPoints)).family();
    if (const QString family = QFontInfo(menu.font()).family(); family != designed)
        faults << QStringLiteral("the menu ") + family;
    // Each item as it stands among the others: its caption and its shortcut
    // read. The chosen item lies on the desktop's own ground for it, which
    // this program does not choose: there its shortcut reads as its caption.
    QAction *const active = menu.activeAction();
    const auto measure = [&](QAction *a, bool chosen) {
        const QImage shot = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is in device pixels, the item's place in the menu's coordinates. At a ratio
        // of 2 an item at 0,20 of 100x20 is cut out at 0,40 as 200x40.
        const qreal ratio = shot.devicePixelRatio();
        const QRect item = menu.actionGeometry(a);
        const QImage part = shot.copy(
            QRect((QPointF(item.topLeft()) * ratio).toPoint(), (QSizeF(item.size()) * ratio).toSize()));
        // The ground is taken from the item's own picture, so the same code works for the chosen
        // item, which lies on another colour.
        const QRgb ground = commonest(part);
        QList<std::pair<int, int>> runs = inkRuns(part, ground);
        if (runs.isEmpty()) {
            faults << a->text() + QStringLiteral(" not drawn");
            return;
        }
        // A shortcut stands apart at the right: the widest gap parts it from the caption.
        int split = int(runs.size());
        if (!a->shortcut().isEmpty() && runs.size() > 1) {
            int widest = -1;
            // Runs 2 to 5, 7 to 10 and 40 to 44 have the distances 2 and 30, so split becomes 2:
            // the first two runs are the caption and the third is the shortcut.
            for (int i = 1; i < runs.size(); ++i)
                if (const int gap = runs[i].first - runs[i - 1].second; gap > widest) {
                    widest = gap;
                    split = i;
                }
        }
        // Without a shortcut split is still the number of runs, so the caption takes in all of
        // them and the check of the shortcut below is skipped.
        const double caption = inkContrast(part, ground, runs.front().first, runs[split - 1].second);
        if (!chosen && caption < ui::ReadableContrast)
            faults << QStringLiteral("%1 %2").arg(a->text()).arg(caption, 0, 'f', 2);
        if (split < runs.size()) {
            const double keys = inkContrast(part, ground, runs[split].first, runs.back().second);
            // A shortcut's few pixels may come a little short of a long caption's strongest.
            const double least =
                chosen ? 0.9 * std::min(caption, ui::ReadableContrast) : ui::ReadableContrast;
            // For the chosen item the limit follows its caption: with a caption at 3, if that is
            // below the readable contrast, the shortcut needs 2.7. Other items are held to the
            // readable contrast itself.
            if (keys < least)
                faults << QStringLiteral("%1 %2%3")
                              .arg(a->shortcut().toString(QKeySequence::NativeText))
                              .arg(keys, 0, 'f', 2)
                              .arg(chosen ? QStringLiteral(" chosen") : QString());
        }
    };
    const QList<QAction *> items = menu.actions();
    for (QAction *a : items)
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
            menu.setActiveAction(a);
            measure(a, true);
        }
    // With no item active, all are drawn on the menu's plain ground for the second round. The item
    // that was active at the start is put back at the end.
    menu.setActiveAction(nullptr);
    for (QAction *a : items)
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) measure(a, false);
    menu.setActiveAction(active);
    return faults.join(QStringLiteral(", "));
}

double desktopPoints() {
    // An unset or unreadable variable gives 0, which expectedGrowth turns into no growth.
    return qEnvironmentVariable("TRIMEL_DESKTOP_POINTS").toDouble();
}

double expectedGrowth() {
    bool set = false;
    const double started = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    // A desktop font smaller than the designed size counts as 1, so windows are not expected to
    // shrink. A font 1.5 times the designed size with a scale factor of 2 gives 3; a factor that
    // is missing, unreadable or not above 0 counts as 1.
    return std::max(desktopPoints() / ui::DesignedPoints, 1.0) * (set && started > 0 ? started : 1);
}

QStringList menuItems(QMenu *menu) {
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
    return items;
}

// Written in the notation of menuItems, with "-" for the separator and " (off)" for a disabled
// item, so that the two lists can be compared directly.
QStringList printItems(bool enabled) {
    const QString off = enabled ? "" : " (off)";
    return {"-", "Печать…" + off, "Предварительный просмотр…" + off, "Сохранить в PDF…" + off};
}

// Returns the menu while it is still open, so the caller has to choose from it or close it. The
// result is null when no popup came up or when it is not a QMenu.
QMenu *contextMenu(QWidget *target, QPoint at) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    settle();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Clicks the middle of the first item whose text matches exactly, going through the menu's mouse
// handling instead of triggering the action. True means that the item was found and clicked, which
// a disabled item satisfies too.
bool chooseItem(QMenu *menu, const QString &text) {
    for (QAction *a : menu->actions())
        if (a->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            settle();
            return true;
        }
    return false;
}

// Pairs a name with a function that puts something other than a regular file at the path. The
// first makes nothing, so that path stays missing; opening the pipe for reading would block until
// a writer came.
const std::array<NotAFile, 3> NotFiles = {{
    {{"Nothing"}, [](const QString &) {}},
    {{"AFolder"}, [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }},
    {{"APipe"}, [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0666), 0); }},
}};

bool activate(QWidget &window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

bool drop(QWidget &window, const QList<QUrl> &urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(window.width() / 2, window.height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first so that an accepted event can be put down to the window's handler. A window
    // that refuses the entering drag gets no drop, as on a real desktop. The mime data outlives
    // both events because sendEvent returns after they are handled.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    dropped.setAccepted(false);
    QCoreApplication::sendEvent(&window, &dropped);
    settle();
    return dropped.isAccepted();
}

namespace {
// How many bytes PrintTo puts on a line, shared by the whole process. It must be above 0, as the
// printing loop advances by it, and a changed length stays for later tests until it is set again.
int recordLength = 16;
}

int printedRecordLength() {
    return recordLength;
}

void setPrintedRecordLength(int length) {
    recordLength = length;
}

void expectWindowKinds(ui::Form &mainWindow, std::initializer_list<WindowKind> windows) {
    // The main window must already have its native window, as its handle is what the dialogs are
    // compared with. If it is missing the check ends here.
    QWindow *main = mainWindow.window().windowHandle();
    ASSERT_NE(main, nullptr);
    for (const WindowKind &w : windows) {
        QWidget &window = w.form.window();
        // Asking for the id creates the native window, so windowHandle below is there even for a
        // form that has not been shown.
        window.winId();
        EXPECT_EQ(window.windowType(), w.dialog ? Qt::Dialog : Qt::Window) << w.name;
        EXPECT_EQ(window.windowHandle()->transientParent(), w.dialog ? main : nullptr) << w.name;
        // A screen reader announces the main window as a frame, the others as dialogs.
        const QAccessible::Role role = &w.form == &mainWindow ? QAccessible::Window : QAccessible::Dialog;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), role) << w.name;
    }
}

QByteArray readFile(const core::FilePath &path) {
    QFile f;
    // Opened by the path's raw bytes, so a name that is not valid text in the current encoding
    // works too. A file that cannot be opened gives the same empty result as an empty one.
    const int fd = ::open(path.native().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    // Once QFile has accepted the descriptor it also closes it. When it refuses, the descriptor is
    // still ours and must be closed here, or it would leak.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return f.readAll();
}

// Replaces what the file held and creates it if missing, with mode 0666 less the umask. Errors are
// not reported, so a test that depends on the write has to check the file itself.
void writeFile(const core::FilePath &path, const QByteArray &bytes) {
    QFile f;
    const int fd = ::open(path.native().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    if (f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        f.write(bytes);
    else
        ::close(fd);
}

QList<QByteArray> namesIn(const core::FilePath &folder) {
    QList<QByteArray> names;
    if (DIR *d = ::opendir(folder.native().constData())) {
        while (const dirent *entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        ::closedir(d);
    }
    // readdir gives names in no fixed order. Sorting them by their bytes makes lists comparable,
    // and a folder that cannot be opened gives an empty one.
    std::sort(names.begin(), names.end());
    return names;
}

FailingWrites::FailingWrites(int error) {
    // The hook answers with the error number for writing and copying, and with 0 for the other
    // steps.
    core::fileSystemHooks().beforeStep = [error](core::Step step) {
        return step == core::Step::Write || step == core::Step::Copy ? error : 0;
    };
}

FailingWrites::~FailingWrites() {
    // Clears the hook instead of bringing back an earlier one, so these guards do not nest, and a
    // hook set by failAt is dropped as well.
    core::fileSystemHooks().beforeStep = nullptr;
}

// Counts every step in seen and acts at step n. An error of 0 ends the process on the spot,
// without destructors or flushing, which calls for a child process. The hook keeps a reference to
// seen, so seen must live until the hook is replaced. With seen starting at 0 and n at 0 nothing
// fails and the steps are just counted.
void failAt(int n, int error, int &seen) {
    core::fileSystemHooks().beforeStep = [n, error, &seen](core::Step) {
        if (++seen != n) return 0;
        if (error == 0) ::_exit(0);
        return error;
    };
}

bool limitFileSize(long bytes) {
    // As a program started under such a limit: the system's default for the
    // signal (which ends the process), then the programs' own set-up.
    std::signal(SIGXFSZ, SIG_DFL);
    ui::setUpApplication(*qApp);
    // Sets the soft limit to the given size and asks for an unlimited hard one. The system refuses
    // that when the hard limit is already lower and the process may not raise it, and the answer
    // is then false. The limit holds for the whole process.
    const rlimit limit{rlim_t(bytes), RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

namespace {

// Whether a thread of the global pool is still there: one that the pool has
// let go may still be ending.
bool aPoolThreadRemains() {
    // Goes by the thread names that Linux lists for the process. A thread that ends between the
    // listing and the reading cannot be opened and is passed over, which is right since it is
    // gone.
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)") return true;
    }
    return false;
}

} // namespace

int runInChild(const std::function<int()> &body, long fileSizeLimit) {
    // Qt's pool threads do not survive a fork; with a pool that believes they
    // did, the child would wait for them the first time it paints.
    QThreadPool::globalInstance()->waitForDone();
    // A pool thread that has done its last task still gives its memory back
    // as it ends, under the allocator's lock in a build with the address
    // sanitizer; a child forked meanwhile would find the lock taken and wait
    // for ever at its first allocation. Wait for the threads to be gone.
    for (int i = 0; i < 5000 && aPoolThreadRemains(); ++i)
        ::usleep(1000);
    // The child leaves through _exit, so neither destructors nor the test framework's closing
    // report run there. An expectation that fails inside the body does not fail the parent's test;
    // the returned status has to carry the result.
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (fileSizeLimit >= 0 && !limitFileSize(fileSizeLimit)) ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    // A child ended by a signal has no exit status and gives -1, the same answer as a failed fork.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    // 255 is kept for a failed set-up and becomes -1, so a body should return 0 to 254. The system
    // passes on just the low 8 bits: a body returning 256 would read as 0.
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

int exitStatus(const core::ErrorCode &code) {
    if (!code) return 0;
    const auto error = code.as<core::Errno>();
    // The error number itself becomes the status, so a parent can compare it with the errno it
    // expects. Other codes share 254, which stays clear of the 255 that runInChild keeps for
    // itself.
    return error ? static_cast<int>(*error) : 254;
}

int exitStatus(const core::Result<void> &result) {
    return result.ok() ? 0 : exitStatus(result.error().code);
}

int runUnprivileged(const std::function<int()> &body, const QStringList &owned) {
    const uid_t nobody = 65534;
    // The listed paths change owner while the process is still root, so that the child can use
    // them once it has given up its rights. A run that is not root skips this and runs the body
    // with the rights it has.
    if (::geteuid() == 0)
        for (const QString &path : owned)
            if (::chown(QFile::encodeName(path).constData(), nobody, nobody) != 0) return -1;
    return runInChild([&] {
        // The groups must go before the user, because after setuid the process may no longer
        // change them. Any failure gives 255, which runInChild turns into -1, so the body does not
        // run with root's rights by accident.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            return 255;
        return body();
    });
}

QStringList pathsUnder(const QString &root) {
    // The root itself comes first, as the iterator lists what lies under it. Links to folders are
    // listed but not entered.
    QStringList paths = {root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

// The root is opened up before the iterator is made, since a folder without read or search rights
// could not be listed. Files keep their modes.
void restoreModes(const QString &root) {
    ::chmod(QFile::encodeName(root).constData(), 0700);
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
}

Tree snapshot(const QString &root, bool withModes) {
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat describes a link itself, not what it points to, so a link is recorded by its
        // target and a dangling one still has an entry.
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        // A pipe or a device is never read: it could block or never end.
        QByteArray entry = S_ISLNK(st.st_mode)
                               ? "<link to " + QFile::encodeName(it.fileInfo().symLinkTarget()) + '>'
                           : S_ISDIR(st.st_mode) ? QByteArrayLiteral("<folder>")
                           : S_ISREG(st.st_mode) ? readFile(path)
                                                 : QByteArrayLiteral("<special>");
        // The mask drops the file type and keeps the permission bits in octal: a file of mode 0644
        // holding abc becomes "644 abc". A change of mode alone then shows up in changes().
        if (withModes) entry.prepend(QByteArray::number(st.st_mode & 07777, 8) + ' ');
        tree[QDir(root).relativeFilePath(path)] = entry;
    }
    return tree;
}

// Names new or different in after come first, then those missing from it. A renamed file therefore
// shows as one created and one removed, and equal trees give an empty text.
QString changes(const Tree &before, const Tree &after) {
    QStringList found;
    for (const auto &[name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            found << QStringLiteral("created ") + name;
        else if (old->second != bytes)
            found << QStringLiteral("changed ") + name;
    }
    for (const auto &[name, bytes] : before)
        if (!after.count(name)) found << QStringLiteral("removed ") + name;
    return found.join(QStringLiteral(", "));
}

QString randomEdit(QWidget *box, const QString &what, std::mt19937 &rng, const QString &keys,
                   std::span<const Qt::Key> special, const QStringList &pastes, int maxTyped) {
    // Gives 0 to n - 1, so n must be at least 1: keys, special and pastes may not be empty and
    // maxTyped must be above 0. All choices come from the caller's generator, so the same seed
    // repeats the same edits.
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Of ten rolls, 0 to 4 type a text, 5 to 7 press a special key and 8 to 9 paste.
    const int roll = pick(10);
    if (roll < 5) {
        QString text;
        for (int n = 1 + pick(maxTyped); n > 0; --n)
            text += keys.at(pick(int(keys.size())));
        type(box, text);
        return what + QStringLiteral(" typed ") + text;
    }
    if (roll < 8) {
        const Qt::Key key = special[size_t(pick(int(special.size())))];
        QTest::keyClick(box, key);
        return what + QStringLiteral(" key %1").arg(int(key));
    }
    const QString text = pastes.at(pick(int(pastes.size())));
    QApplication::clipboard()->setText(text);
    // About half of the pastes replace the whole text; the others go in at the cursor or over the
    // current selection.
    if (pick(2)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return what + QStringLiteral(" pasted ") + text.left(20);
}

QString randomRun(int steps, int keep, const std::function<QString()> &step,
                  const std::function<QString()> &broken) {
    QStringList last;
    for (int i = 1; i <= steps; ++i) {
        last << step();
        // Keeps the newest steps only, so that a failure late in a long run is told with the few
        // edits that led to it.
        if (last.size() > keep) last.removeFirst();
        // The check follows every step, so the step reported is the first after which something
        // was wrong. The two texts are filled in by one call, which keeps a percent sign in the
        // first from being taken for the place of the second.
        if (const QString wrong = broken(); !wrong.isEmpty())
            return QStringLiteral("step %1: %2\n  after: %3")
                .arg(i)
                .arg(wrong, last.join(QStringLiteral(" | ")));
    }
    return {};
}

} // namespace testkit

// Stands in the global namespace because QByteArray does, which is where the test framework's
// lookup by argument type finds it.
void PrintTo(const QByteArray &bytes, std::ostream *os) {
    const int length = testkit::printedRecordLength();
    *os << bytes.size() << " bytes";
    // At 16 bytes a line, 40 bytes give lines numbered 1 to 3, the last with 8 bytes. With the
    // length set to a file's record length, the line number is the record's number.
    for (qsizetype at = 0; at < bytes.size(); at += length)
        *os << "\n  " << std::setw(3) << at / length + 1 << ": "
            << bytes.mid(at, length).toHex(' ').toStdString();
}
