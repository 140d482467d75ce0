// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/box_filter.h"

#include "waybill/core/codepage.h"
#include "waybill/refusal_note.h"

#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/label.h"

#include <QLineEdit>
#include <QValidator>

#include <memory>

namespace waybill {

namespace {

// Keeps characters a box cannot hold out of it and tells the user which ones they were. Each box
// gets a Filter as its validator: validate() checks the whole text an edit would give and lists
// what does not fit. When Qt then signals inputRejected, the handler reads that same list, words a
// hint from it, shows the note and announces it.
bool isControl(char32_t ch) {
    return QChar::category(ch) == QChar::Other_Control;
}

// Words a character so that the reader can recognise it: a visible one stands in quotes, a control
// character without a name of its own goes by its decimal code, and what cannot be seen goes by
// code point. A zero width space, for instance, becomes U+200B.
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

// Control characters are ruled out first for both kinds: Windows-1251 has bytes for tab and line
// breaks, so hasByte() alone would let them in.
bool fits(BoxText kind, char32_t ch) {
    if (isControl(ch)) return false;
    return kind == BoxText::FileName || hasByte(ch);
}

// Names at most five characters, in the order they were found. With six refused, five are named
// and an ellipsis follows; with five, a full stop.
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
    // Mutable because validate() is const in QValidator and still has to leave its findings for
    // the handler.
    mutable QList<char32_t> refused;

    // The box's note, made at its first refusal.
    RefusalNote &note() {
        if (!note_) note_ = std::make_unique<RefusalNote>();
        return *note_;
    }

    State validate(QString &input, int &) const override {
        refused.clear();
        // Goes by code points, so a surrogate pair counts as one character, and a character that
        // occurs twice is listed once.
        for (const char32_t ch : input.toUcs4())
            if (!fits(kind_, ch) && !refused.contains(ch)) refused.append(ch);
        return refused.isEmpty() ? Acceptable : Invalid;
    }

private:
    BoxText kind_;
    std::unique_ptr<RefusalNote> note_;
};

} // namespace

void refuseWhatDoesNotFit(QLineEdit *box, BoxText kind) {
    // setValidator() takes no ownership; the box as parent is what deletes the filter.
    auto *filter = new Filter(kind, box);
    box->setValidator(filter);
    QObject::connect(box, &QLineEdit::inputRejected, filter, [box, filter, kind] {
        // Qt also signals inputRejected for other reasons, such as a paste beyond the maximum
        // length; with nothing listed there is nothing to explain.
        if (filter->refused.isEmpty()) return;
        const QString hint = refusalHint(kind, filter->refused);
        filter->note().showBeside(*box, hint);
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
