// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace ui {

// A label: wraps at its width, breaks at CR LF, text from its top left.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent);
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

private:
    QString caption_;
};

} // namespace ui
