// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/listbox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// One line of text at the left, with the selection's colours when selected:
// all a list box of texts needs, without the style's full item layout.
class PlainItem : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled
                ? (option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive)
                : QPalette::Disabled;
        if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        // The current item shows the keyboard focus, selected or not.
        if (option.state & QStyle::State_HasFocus) {
            QPen pen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 1,
                     Qt::DotLine);
            painter->setPen(pen);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const QFontMetrics metrics(option.font);
        return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, metrics.height()};
    }
};

} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setItemDelegate(new PlainItem(this));
}

} // namespace ui
