// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/box_filter.h"

#include "waybill/core/codepage.h"

#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/label.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace waybill {

namespace {

bool isControl(char32_t ch) {
    return QChar::category(ch) == QChar::Other_Control;
}

QString named(char32_t ch) {
    switch (ch) {
    case U'\t':
        return QStringLiteral("табуляция");
    case U'\n':
        return QStringLiteral("перевод строки");
    case U'\r':
        return QStringLiteral("возврат каретки");
    default:
        break;
    }
    if (isControl(ch)) return QStringLiteral("символ с кодом %1").arg(uint(ch));
    if (QChar::isPrint(ch) && !QChar::isSpace(ch))
        return QStringLiteral("«") + QString::fromUcs4(&ch, 1) + QStringLiteral("»");
    return QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
}

bool fits(BoxText kind, char32_t ch) {
    if (isControl(ch)) return false;
    return kind == BoxText::FileName || hasByte(ch);
}

QString refusalHint(BoxText kind, const QList<char32_t> &refused) {
    constexpr qsizetype Named = 5;
    QStringList names;
    for (qsizetype i = 0; i < refused.size() && i < Named; ++i)
        names << named(refused[i]);
    QString hint = QStringLiteral("Не принято: ") + names.join(QStringLiteral(", "));
    hint += refused.size() > Named ? QStringLiteral("…\n") : QStringLiteral(".\n");
    hint += kind == BoxText::Waybill
                ? QStringLiteral("Накладная хранит только знаки Windows-1251, без управляющих символов.")
                : QStringLiteral("Имя файла не может содержать управляющих символов.");
    return hint;
}

// Qt reverts an edit that makes the text Invalid and then signals
// inputRejected; the characters that caused it are kept for the hint.
class Filter : public QValidator {
public:
    Filter(BoxText kind, QObject *parent) : QValidator(parent), kind_(kind) {}
    mutable QList<char32_t> refused;

    State validate(QString &input, int &) const override {
        refused.clear();
        for (const char32_t ch : input.toUcs4())
            if (!fits(kind_, ch) && !refused.contains(ch)) refused.append(ch);
        return refused.isEmpty() ? Acceptable : Invalid;
    }

private:
    BoxText kind_;
};

QRect onScreen(const QWidget &w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// The box and the controls after it in the tab order of its window: what the
// user is still to type into or press.
QList<QRect> stillAhead(const QWidget &box) {
    QList<QRect> ahead;
    for (const QWidget *w = &box; w && !w->isWindow(); w = w->nextInFocusChain()) {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) ahead << onScreen(*w);
        if (w->nextInFocusChain() == &box) break;
    }
    return ahead;
}

// Qt puts a tooltip under the pointer's place, here under the box and over the
// boxes that follow it. The note goes beside the box, at its right, level with
// its top or its bottom; else right above it, over what was typed already; else
// at its left: the first of these places that the screen holds and that hides
// nothing still ahead. Where none does, it stays where Qt put it.
void placeNote(QWidget &note, const QWidget &box) {
    constexpr int Gap = 2;
    const QRect at = onScreen(box);
    const QRect screen = box.screen()->availableGeometry();
    const QSize size = note.frameGeometry().size();
    const int right = at.right() + 1 + Gap, left = at.left() - Gap - size.width();
    const QRect places[] = {
        {QPoint(right, at.top()), size},
        {QPoint(right, at.bottom() + 1 - size.height()), size},
        {QPoint(std::min(at.left(), screen.right() + 1 - size.width()), at.top() - Gap - size.height()),
         size},
        {QPoint(left, at.top()), size},
    };
    const QList<QRect> ahead = stillAhead(box);
    for (const QRect &place : places) {
        const bool hides =
            std::any_of(ahead.begin(), ahead.end(), [&](const QRect &r) { return r.intersects(place); });
        if (screen.contains(place) && !hides) {
            note.move(place.topLeft());
            return;
        }
    }
}

// The tooltip Qt is showing, if any.
QWidget *shownTip() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

} // namespace

void refuseWhatDoesNotFit(QLineEdit *box, BoxText kind) {
    auto *filter = new Filter(kind, box);
    box->setValidator(filter);
    QObject::connect(box, &QLineEdit::inputRejected, filter, [box, filter, kind] {
        if (filter->refused.isEmpty()) return;
        const QString hint = refusalHint(kind, filter->refused);
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), hint, box);
        if (QWidget *note = shownTip()) placeNote(*note, *box);
        // The note is no control: a screen reader hears it as news.
        ui::announce(*box, hint);
    });
}

void dressFieldBoxes(std::span<const std::pair<ui::Label *, QLineEdit *>> boxes) {
    for (const auto &[label, box] : boxes) {
        ui::nameAfter(box, label);
        refuseWhatDoesNotFit(box, BoxText::Waybill);
    }
}

} // namespace waybill
