// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/module/print_preview.h"

#include "shared/output/module/printer.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

// Builds the preview dialog around a page widget that draws through the caller's printer, which
// must therefore outlive the dialog. The widget asks for its pages by signal, and printOn answers
// by painting the job on the printer it is handed. The dialog prints nothing itself: it ends
// accepted or rejected, and previewPages turns that into its bool.
PrintPreview::PrintPreview(const PrintJob &job, QPrinter &printer, QWidget *parent)
    : QDialog(parent), pages_(new QPrintPreviewWidget(&printer, this)) {
    setWindowTitle(QStringLiteral("Предварительный просмотр: %1").arg(job.title));
    setObjectName(QStringLiteral("printPreview"));
    pages_->setObjectName(QStringLiteral("pages"));
    // The job is captured by value, so later repaints don't depend on the constructor's reference.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [job](QPrinter *target) { (void)printOn(*target, job); });

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print = buttons->addButton(QStringLiteral("Печать…"), QDialogButtonBox::AcceptRole);
    // Button and shortcut run the same step; ActionRole keeps a click from closing the dialog.
    const auto zoom = [this, buttons](const QString &text, const QKeySequence &keys, auto step) {
        QPushButton *button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, pages_, step);
        connect(new QShortcut(keys, this), &QShortcut::activated, pages_, step);
    };
    zoom(QStringLiteral("Крупнее"), QKeySequence::ZoomIn, [this] { pages_->zoomIn(); });
    zoom(QStringLiteral("Мельче"), QKeySequence::ZoomOut, [this] { pages_->zoomOut(); });
    zoom(QStringLiteral("Страница целиком"), QKeySequence(Qt::CTRL | Qt::Key_0),
         [this] { pages_->fitInView(); });
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addWidget(buttons);
    // A page of A4 upright fills most of the screen's height.
    const QSize screen =
        (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry().size();
    // Width follows the screen's height unless the screen is narrow: 1920×1080 gives min(1440,
    // 810) = 810 by 864, and 1080×1920 gives 810 by 1536.
    resize(std::min(screen.width() * 3 / 4, screen.height() * 3 / 4), screen.height() * 4 / 5);
    pages_->setFocus();
}

} // namespace ui
