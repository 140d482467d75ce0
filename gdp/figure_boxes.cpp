// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/figure_boxes.h"

#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/whole_paste_edit.h"
#include "shared/ui/dialogs.h"

#include <QLineEdit>

namespace gdp {

namespace {

const QString VvpCaption = QStringLiteral("ВВП = ");
const QString NvvpCaption = QStringLiteral("ВВП (на 1 чел.) = ");
constexpr int FigureLength = 4; // what a component's box types
constexpr int PreviewPauseMs = 700;

} // namespace

void showFigure(QLineEdit *box, int32_t value) {
    const QString text = QString::number(value);
    // QLineEdit cuts text at its maximum length, so the widening must come before setText: -12345
    // needs six characters and would show as -123 in a box of four.
    if (box->maxLength() < text.size()) box->setMaxLength(int(text.size()));
    box->setText(text);
}

void fitFigureLength(QLineEdit *box) {
    // Lowering the maximum would cut a longer text, so 12345 keeps its wide box until a digit is
    // deleted.
    if (box->maxLength() > FigureLength && box->text().size() <= FigureLength)
        box->setMaxLength(FigureLength);
}

void takeFigure(QLineEdit *box, int32_t &variable, FigureBox rule) {
    if (!typedFigure(box->text(), rule)) setBoxText(box, resetText(rule)); // runs the change again
    // The box is read again because the reset may have replaced its text; a text that still gives
    // no number stores 0.
    variable = typedFigure(box->text(), rule).value_or(0);
}

void showGdp(ui::Label *vvp, ui::Label *nvvp, const Figures &figures) {
    const auto sum = gdpOf(figures);
    // Without a value only the prefix is shown, so no earlier number stays behind.
    vvp->setCaption(sum ? VvpCaption + core::numText(*sum) : VvpCaption);
    const auto perHead = gdpPerHead(figures);
    nvvp->setCaption(perHead ? NvvpCaption + core::numText(*perHead) : NvvpCaption);
}

void tellPreviews(std::initializer_list<QLineEdit *> boxes, const ui::Label *vvp, const ui::Label *nvvp) {
    const QString said = vvp->caption() + QStringLiteral("; ") + nvvp->caption();
    // The first box stands for all, as they get the same description together; the list must not
    // be empty.
    if (said == (*boxes.begin())->accessibleDescription()) return;
    for (QLineEdit *box : boxes)
        box->setAccessibleDescription(said);
    // Told once the typing pauses, not at every digit.
    ui::announce(**boxes.begin(), said, PreviewPauseMs);
}

void dressFigureBox(QLineEdit *box, ui::Label *label) {
    ui::nameAfter(box, label);
}

void refuseLongPaste(QLineEdit *box, ui::Dialogs &dialogs, const QString &title) {
    // The handler keeps a reference to dialogs, which must outlive its use, but its own copy of
    // title.
    if (auto *whole = qobject_cast<ui::WholePasteEdit *>(box))
        whole->onRefused = [&dialogs, title] {
            dialogs.messageBox({ui::pasteTooLong(FigureLength), core::Icon::Warning, title});
        };
}

} // namespace gdp
