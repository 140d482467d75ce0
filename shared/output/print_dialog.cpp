// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/print_dialog.h"

#include "shared/output/printing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

namespace ui {

namespace {

// Lets the user choose between a print queue and a PDF file while the queues are still being
// looked up. Each target the user can pick carries its Kind under KindRole, and targetChosen()
// enables the fields by it. The constructor starts the search last; found() then replaces the
// placeholder with the queues, or rewords it when there are none. accept() checks the input and
// fills choice_ before it closes the dialog.
enum Kind { Placeholder, Queue, File };
constexpr int KindRole = Qt::UserRole, QueueRole = Qt::UserRole + 1;

QString fromCups(const std::string &text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

PrintDialog::PrintDialog(const PrintJob &job, Finder find, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), target_(new QComboBox(this)), status_(new QLabel(this)),
      file_(new QLineEdit(this)), browse_(new QPushButton(QStringLiteral("Обзор…"), this)),
      print_(new QPushButton(QStringLiteral("Печать"), this)), copies_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Печать: %1").arg(job.title));
    setObjectName(QStringLiteral("printDialog"));
    target_->setObjectName(QStringLiteral("printer"));
    status_->setObjectName(QStringLiteral("printerStatus"));
    file_->setObjectName(QStringLiteral("printFile"));
    copies_->setObjectName(QStringLiteral("copies"));
    print_->setObjectName(QStringLiteral("print"));
    target_->addItem(QStringLiteral("Поиск принтеров…"), Placeholder);
    // The separator takes index 1 and the file entry 2. found() later puts the queues in front of
    // both.
    target_->insertSeparator(1);
    target_->addItem(QStringLiteral("Печать в файл (PDF)"), File);
    status_->setWordWrap(true);
    file_->setText(inDocuments(job.documentName.isEmpty() ? job.title : job.documentName));
    copies_->setRange(1, 999);

    auto *form = new QFormLayout(this);
    // The fields take the dialog's width, under every style: one that keeps
    // them at their natural width (Adwaita) leaves the status no more room
    // than its first text, and a later one wraps onto a line it has not.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("&Принтер:"), target_);
    form->addRow(QString(), status_);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    form->addRow(QStringLiteral("&Файл:"), fileRow);
    form->addRow(QStringLiteral("&Копии:"), copies_);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(print_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    print_->setDefault(true);
    // This row holds a layout, not a widget, so its label gets no buddy by itself, and the
    // mnemonic of "&Файл:" would not lead to the field.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(fileRow))) label->setBuddy(file_);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintDialog::reject);
    connect(target_, &QComboBox::currentIndexChanged, this, &PrintDialog::targetChosen);
    connect(browse_, &QPushButton::clicked, this, &PrintDialog::browse);
    // Sets the first state by hand: the placeholder became current before the signal was
    // connected.
    targetChosen();
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // Comes last because found() works on the widgets and the layout made above.
    search_ = std::make_unique<Errand<QueueList>>(std::move(find), [this](QueueList list) { found(list); });
}

PrintDialog::~PrintDialog() = default;

bool PrintDialog::toFile() const {
    return target_->currentData(KindRole).toInt() == File;
}

void PrintDialog::found(const QueueList &list) {
    // Read before the list changes: a user who has already turned to the PDF file stays there,
    // even when a default printer turns up.
    const bool keep = toFile();
    const int placeholder = target_->findData(Placeholder, KindRole);
    QString status;
    if (!list.answered) {
        // The entry keeps its Placeholder kind, so the print button stays disabled on it, while
        // the file entry can still be chosen.
        target_->setItemText(placeholder, QStringLiteral("Принтеры не найдены"));
        status = QStringLiteral("Система печати не ответила.");
    } else if (list.queues.empty()) {
        target_->setItemText(placeholder, QStringLiteral("Принтеров нет"));
        status = QStringLiteral("Система печати не предлагает ни одного принтера.");
    } else {
        target_->removeItem(placeholder);
        // Without a default queue the first one is chosen.
        int chosen = 0;
        for (int i = 0; i < int(list.queues.size()); ++i) {
            const PrintQueue &queue = list.queues[size_t(i)];
            target_->insertItem(i, fromCups(queue.name), Queue);
            target_->setItemData(i, fromCups(queue.name), QueueRole);
            target_->setItemData(i, fromCups(queue.info), Qt::ToolTipRole);
            if (queue.isDefault) chosen = i;
        }
        if (!keep) target_->setCurrentIndex(chosen);
    }
    showStatus(status);
    // Called directly, since the index may not have changed and then no signal comes. It has to
    // follow showStatus(), which wipes the queue's description that a change of index may just
    // have set.
    targetChosen();
}

void PrintDialog::targetChosen() {
    const int kind = target_->currentData(KindRole).toInt();
    file_->setEnabled(kind == File);
    browse_->setEnabled(kind == File);
    copies_->setEnabled(kind == Queue);
    print_->setEnabled(kind != Placeholder);
    // The other kinds leave the status alone, so the word that there are no printers stays
    // readable when the user goes on to the file entry.
    if (kind == Queue) showStatus(target_->currentData(Qt::ToolTipRole).toString());
}

// A status that comes once the dialog is open may take more lines than the
// one before: the dialog grows to show them all.
void PrintDialog::showStatus(const QString &text) {
    status_->setText(text);
    // Lets the layout take in the new text before its height is asked for. The dialog only grows
    // here; a shorter text does not shrink it.
    layout()->activate();
    if (const int needed = heightForWidth(width()); needed > height()) resize(width(), needed);
}

void PrintDialog::browse() {
    const auto chosen = dialogs_.savePdf(file_->text());
    if (!chosen) return;
    if (!chosen->intact()) {
        dialogs_.messageBox(notHandedOver(*chosen));
        return;
    }
    file_->setText(chosen->shown());
}

void PrintDialog::accept() {
    const int kind = target_->currentData(KindRole).toInt();
    if (kind == Placeholder) return;
    // For a queue, file stays empty: printTo() takes a file that is set as the order to write a
    // PDF, whatever the queue says.
    choice_ = {};
    if (kind == Queue) {
        choice_.queue = target_->currentData(QueueRole).toString();
        choice_.copies = copies_->value();
        QDialog::accept();
        return;
    }
    QString name = file_->text().trimmed();
    const auto refuse = [this](const QString &text) {
        dialogs_.messageBox(printMessage(text, core::Icon::Warning));
        file_->setFocus();
    };
    if (name.isEmpty()) return refuse(QStringLiteral("Укажите имя файла PDF."));
    if (QDir::isRelativePath(name)) name = documentsFolder() + QLatin1Char('/') + name;
    // "plan" becomes "plan.pdf" and "plan.v2" becomes "plan.v2.pdf", while "plan.PDF" stays. The
    // suffix is added before the tests below, so that they look at the very name that will be
    // written.
    if (QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".pdf");
    const QFileInfo file(name);
    if (file.isDir())
        return refuse(QStringLiteral("«%1» ― это папка. Укажите имя файла PDF в ней.").arg(name));
    if (file.exists() &&
        dialogs_.messageBox(
            printMessage(QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(name), core::Icon::Warning),
            core::Buttons::YesNo) != core::Answer::Yes)
        return;
    choice_.file = core::FilePath(name);
    QDialog::accept();
}

} // namespace ui
