// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/application.h"

#include "shared/core/command_line.h"
#include "shared/ui/desktop_font.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/fonts.h"
#include "shared/ui/program.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <optional>

namespace ui {

namespace {

// Whether the style asks markedly more height for a line of text than a field
// has. The windows' fields are as low as they were designed; a style made for
// roomier ones (Adwaita wants 36 pixels) then draws them flat, without their
// border, and a drop-down without its arrow.
bool cramped(const QStyle *style, QStyle::ContentsType type, const QStyleOption *o, const QWidget *w) {
    const int needed = style->sizeFromContents(type, o, QSize(0, o->fontMetrics.height()), w).height();
    return needed * 4 > o->rect.height() * 5;
}

QColor fieldEdge(const QStyleOption *o) {
    if (o->state & QStyle::State_HasFocus) return o->palette.color(QPalette::Highlight);
    const QColor text = o->palette.color(QPalette::Text), base = o->palette.color(QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 45 + b * 55) / 100; };
    return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                  mix(text.blue(), base.blue()));
}

// A field in the desktop's colours with a one-pixel border, which fits any height.
void drawCompactField(const QStyleOption *o, QPainter *p) {
    p->save();
    p->fillRect(o->rect, o->palette.base());
    p->setPen(fieldEdge(o));
    p->setBrush(Qt::NoBrush);
    p->drawRect(o->rect.adjusted(0, 0, -1, -1));
    p->restore();
}

// The mark of an option button or check box, and the caption beside it, where
// the style's mark is taller than the control leaves room for: a style made
// for roomier ones (Adwaita's are 22 pixels, in buttons of 17) would draw it
// cut and give the caption too little room. The mark then is a square of the
// control's height but a pixel above and below.
std::optional<QRect> fittedMark(QStyle::SubElement element, const QStyleOption *o, const QWidget *w,
                                const QStyle *base) {
    const bool radio =
        element == QStyle::SE_RadioButtonIndicator || element == QStyle::SE_RadioButtonContents;
    const bool check = element == QStyle::SE_CheckBoxIndicator || element == QStyle::SE_CheckBoxContents;
    if (!radio && !check) return std::nullopt;
    const QRect mark =
        base->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, o, w);
    const int side = o->rect.height() - 2;
    if (mark.height() <= side || side < 1) return std::nullopt;
    const QRect fitted(mark.left(), o->rect.top() + 1, side, side);
    if (element == QStyle::SE_RadioButtonIndicator || element == QStyle::SE_CheckBoxIndicator) return fitted;
    const int spacing =
        base->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, o, w);
    QRect caption = o->rect;
    caption.setLeft(fitted.right() + 1 + spacing);
    return caption;
}

// The desktop's own style, but for the controls as small as the windows
// were designed, which keep the room of their texts: fields too low for the
// style are drawn compact, option buttons and check boxes get marks that fit
// their height, and buttons' captions a narrower margin; for Alt, which
// always leads to the menu bar; and for the overflow arrow of menu bars: the
// style would read it from an image file at the creation of every menu bar,
// making Qt probe all its image plugins at start-up; a drawn arrow costs
// nothing.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *o, QPainter *p,
                       const QWidget *w) const override {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(o);
            button && (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)) {
            const bool radio = element == PE_IndicatorRadioButton;
            const QSize natural(
                baseStyle()->pixelMetric(radio ? PM_ExclusiveIndicatorWidth : PM_IndicatorWidth, o, w),
                baseStyle()->pixelMetric(radio ? PM_ExclusiveIndicatorHeight : PM_IndicatorHeight, o, w));
            if (natural.height() > o->rect.height()) return drawShrunk(element, *button, natural, p, w);
        }
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(o);
        if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0 &&
            cramped(baseStyle(), CT_LineEdit, o, w))
            return drawCompactField(o, p);
        QProxyStyle::drawPrimitive(element, o, p, w);
    }

    // An option button or check box whose mark is shrunk to its height, drawn
    // as the common style draws them: the style's own way (Adwaita's) would
    // place the mark and caption at its own sizes, whatever the room.
    void drawControl(ControlElement element, const QStyleOption *o, QPainter *p,
                     const QWidget *w) const override {
        // A heading in the palette's button text, as on a button: some styles
        // grey the headings of a table (Adwaita: 2.9:1 on white).
        if (element == CE_HeaderLabel) return QCommonStyle::drawControl(element, o, p, w);
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
            item && element == CE_MenuItem && item->text.contains(QLatin1Char('\t')))
            return drawMenuItem(*item, p, w);
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(o);
        const bool radio = element == CE_RadioButton;
        const std::optional<QRect> mark =
            button && (radio || element == CE_CheckBox)
                ? fittedMark(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, o, w, baseStyle())
                : std::nullopt;
        if (!mark) return QProxyStyle::drawControl(element, o, p, w);
        QStyleOptionButton part = *button;
        part.rect = *mark;
        drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, w);
        part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, o, w);
        QProxyStyle::drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, w);
        if (!(o->state & State_HasFocus)) return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*o);
        focus.rect = subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, o, w);
        drawPrimitive(PE_FrameFocusRect, &focus, p, w);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *o, QPainter *p,
                            const QWidget *w) const override {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(o);
        if (control != CC_ComboBox || !combo || !combo->frame || !cramped(baseStyle(), CT_ComboBox, o, w))
            return QProxyStyle::drawComplexControl(control, o, p, w);
        drawCompactField(o, p);
        // The arrow in a square at the right, on the desktop's button colour.
        const QRect inside = o->rect.adjusted(1, 1, -1, -1);
        const QRect square(inside.right() - inside.height() + 1, inside.top(), inside.height(),
                           inside.height());
        p->save();
        p->fillRect(square, o->palette.button());
        p->setPen(fieldEdge(o));
        p->drawLine(square.topLeft() - QPoint(1, 0), square.bottomLeft() - QPoint(1, 0));
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(o->palette.color(o->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                                     QPalette::ButtonText));
        const QPointF c = QRectF(square).center();
        const qreal half = square.height() / 4.0;
        p->drawPolygon(QPolygonF(
            {c + QPointF(-half, -half / 2), c + QPointF(half, -half / 2), c + QPointF(0, half / 2)}));
        p->restore();
    }

    // The text field of a compact drop-down ends before its arrow.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *o, SubControl sub,
                         const QWidget *w) const override {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(o);
        if (control == CC_ComboBox && combo && combo->frame && cramped(baseStyle(), CT_ComboBox, o, w)) {
            const QRect inside = o->rect.adjusted(1, 1, -1, -1);
            const int arrow = inside.height();
            if (sub == SC_ComboBoxArrow) return QRect(inside.right() - arrow + 1, inside.top(), arrow, arrow);
            if (sub == SC_ComboBoxEditField) return inside.adjusted(2, 0, -arrow - 2, 0);
            if (sub == SC_ComboBoxFrame) return o->rect;
        }
        return QProxyStyle::subControlRect(control, o, sub, w);
    }

    // The text of a compact field has all but its one-pixel border; a button's
    // caption may come within 2 pixels of its edge, as the designed captions
    // do, where a style keeps a wider margin (Adwaita's 4 would cut the
    // captions of buttons as low as designed).
    QRect subElementRect(SubElement element, const QStyleOption *o, const QWidget *w) const override {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(o);
        if (element == SE_LineEditContents && frame && frame->lineWidth > 0 &&
            cramped(baseStyle(), CT_LineEdit, o, w))
            return o->rect.adjusted(1, 1, -1, -1);
        if (const std::optional<QRect> fitted = fittedMark(element, o, w, baseStyle())) return *fitted;
        const QRect rect = QProxyStyle::subElementRect(element, o, w);
        if (element == SE_PushButtonContents) return rect.united(o->rect.adjusted(2, 2, -2, -2));
        return rect;
    }

    // A compact field keeps no margins of the style's own around its text:
    // the style gives them to fields of its own height (Adwaita: 8 pixels
    // either side, 2 above and below), where a low field has no room for them.
    using QProxyStyle::polish;
    void polish(QWidget *w) override {
        QProxyStyle::polish(w);
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || !edit->hasFrame()) return;
        QStyleOptionFrame o;
        o.initFrom(edit);
        o.lineWidth = pixelMetric(PM_DefaultFrameWidth, &o, edit);
        if (cramped(baseStyle(), CT_LineEdit, &o, edit)) edit->setTextMargins(QMargins());
    }

    // Some styles grey every text of a window that is not active, and of a
    // list without the focus (Adwaita: 3:1 on white); here texts read the same
    // in every window and list.
    void polish(QPalette &palette) override {
        QProxyStyle::polish(palette);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }

    // Alt alone leads to the menu bar under every style; some desktop styles
    // (Adwaita) leave that out.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap arrow(16, 16);
        arrow.fill(Qt::transparent);
        QPainter p(&arrow);
        p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
        p.setRenderHint(QPainter::Antialiasing);
        for (int x : {4, 9})
            p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
        return QIcon(arrow);
    }

private:
    // A menu item whose shortcut reads as well as its caption: some styles
    // draw the shortcut see-through (Adwaita: at 45%, 2.4:1 on white). The
    // shortcut alone, as the style draws it, is drawn on nothing first; where
    // the style left it see-through, the item is drawn without it, and the
    // shortcut over it at the strength of the caption.
    void drawMenuItem(const QStyleOptionMenuItem &item, QPainter *p, const QWidget *w) const {
        const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
        const QPalette::ColorGroup group = !(item.state & State_Enabled) ? QPalette::Disabled
                                           : item.state & State_Active   ? QPalette::Active
                                                                         : QPalette::Inactive;
        QStyleOptionMenuItem caption = item;
        caption.text = item.text.left(tab);
        // A chosen item's caption takes whatever colour the style gives the
        // ground it paints (Adwaita: the text colour on a light grey, not
        // the highlighted text): the colour of the caption as drawn.
        const QColor ink = item.state & State_Selected ? captionInk(caption, p, w)
                                                       : item.palette.color(group, QPalette::WindowText);
        QStyleOptionMenuItem keys = item;
        keys.text = item.text.mid(tab);
        keys.icon = QIcon();
        keys.checkType = QStyleOptionMenuItem::NotCheckable;
        keys.menuItemType = QStyleOptionMenuItem::Normal;
        keys.state &= ~State_Selected; // on nothing, not on the ground of a chosen item
        keys.palette.setColor(group, QPalette::WindowText, ink);
        keys.palette.setColor(group, QPalette::Text, ink);
        QImage shortcut = drawnAlone(keys, p, w);
        if (!strengthen(shortcut, ink)) return QProxyStyle::drawControl(CE_MenuItem, &item, p, w);
        QProxyStyle::drawControl(CE_MenuItem, &caption, p, w);
        p->drawImage(item.rect.topLeft(), shortcut);
    }

    // The item as the style draws it on nothing, at the painter's scale and font.
    QImage drawnAlone(QStyleOptionMenuItem item, QPainter *p, const QWidget *w) const {
        const qreal ratio = p->device()->devicePixelRatioF();
        QImage image((QSizeF(item.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        item.rect.moveTo(0, 0);
        QPainter painter(&image);
        painter.setFont(p->font());
        QProxyStyle::drawControl(CE_MenuItem, &item, &painter, w);
        return image;
    }

    // The colour of an item's caption as the style draws it: the pixel that
    // differs most between the item drawn with its caption and without it.
    QColor captionInk(const QStyleOptionMenuItem &item, QPainter *p, const QWidget *w) const {
        QStyleOptionMenuItem bare = item;
        bare.text.clear();
        const QImage with = drawnAlone(item, p, w), without = drawnAlone(bare, p, w);
        QColor ink = item.palette.color(QPalette::HighlightedText);
        int most = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
                const int differ = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                   std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                if (differ > most) {
                    most = differ;
                    ink = QColor::fromRgba(a);
                }
            }
        return ink;
    }

    // A text drawn see-through on nothing, made as strong as `ink`: its
    // strongest pixel becomes opaque and the others keep their share of it.
    // False for a text drawn opaque (a small text's strongest pixel may still
    // be a little short of it), and for a drawing that covers its corners,
    // which is more than a text.
    static bool strengthen(QImage &text, const QColor &ink) {
        const int right = text.width() - 1, bottom = text.height() - 1;
        if (text.isNull() || qAlpha(text.pixel(0, 0)) || qAlpha(text.pixel(right, bottom))) return false;
        int strongest = 0;
        for (int y = 0; y <= bottom; ++y)
            for (int x = 0; x <= right; ++x)
                strongest = std::max(strongest, qAlpha(text.pixel(x, y)));
        if (strongest == 0 || strongest > 192) return false;
        for (int y = 0; y <= bottom; ++y) {
            auto *line = reinterpret_cast<QRgb *>(text.scanLine(y));
            for (int x = 0; x <= right; ++x) {
                const int share = std::min(255, qAlpha(line[x]) * 255 / strongest) * ink.alpha() / 255;
                line[x] = qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), share));
            }
        }
        return true;
    }

    // A mark of the style's own size drawn, then shrunk into the room it has:
    // styles that draw their marks at one size whatever the room (Adwaita)
    // would draw them cut.
    void drawShrunk(PrimitiveElement element, const QStyleOptionButton &o, QSize natural, QPainter *p,
                    const QWidget *w) const {
        const qreal ratio = p->device()->devicePixelRatioF();
        QPixmap mark(natural * ratio);
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        QStyleOptionButton full = o;
        full.rect = QRect(QPoint(0, 0), natural);
        {
            QPainter painter(&mark);
            baseStyle()->drawPrimitive(element, &full, &painter, w);
        }
        p->save();
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(o.rect, mark);
        p->restore();
    }
};

} // namespace

QStyle *programStyle(const QString &desktopStyle) {
    if (desktopStyle.isEmpty()) return new ProgramStyle;
    return new ProgramStyle(desktopStyle);
}

QString desktopId(const QString &program) {
    return QStringLiteral("ru.trimel.") + program;
}

void setUpApplication(QApplication &app, const QString &program) {
    if (!program.isEmpty()) {
        // The class of the windows (WM_CLASS) is the application's name.
        QApplication::setApplicationName(desktopId(program));
        QGuiApplication::setDesktopFileName(desktopId(program));
    }
    // A file-size limit then reaches a save as an error it reports, rather
    // than ending the program with the table unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setStyle(programStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    // Menus stay in their windows: the controls are placed below the menu bar,
    // and a desktop's global menu would take the bar out of the window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Liberation Sans has the metrics of Arial, the nearest to the designed
    // dialog font, so captions fit the fixed control sizes.
    for (const char *name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(name),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    keepFont(app, sansSerif(DesignedPoints));

    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

namespace {

// Text for a terminal, which takes UTF-8; 1 when it could not be written.
int print(std::FILE *to, const QString &text, int status) {
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to) == size_t(bytes.size());
    return std::fflush(to) == 0 && written ? status : 1;
}

} // namespace

int runProgram(int argc, char **argv, const core::Usage &usage, const MakeProgram &make) {
    const core::CommandLine line = core::readCommandLine(argc, argv, usage);
    switch (line.action) {
    case core::CommandLine::Action::Help:
        return print(stdout, core::usageText(usage), 0);
    case core::CommandLine::Action::Version:
        return print(stdout, core::versionText(usage), 0);
    case core::CommandLine::Action::Refuse:
        return print(stderr, line.complaint, core::RefusedStatus);
    case core::CommandLine::Action::Start:
        break;
    }
    // Qt sees the program's name alone: no argument is taken for one of its
    // options, so a file's name stays a name.
    int qtArgc = 1;
    const std::unique_ptr<QApplication> app = makeApplication(qtArgc, argv);
    setUpApplication(*app, usage.program);
    QtDialogs dialogs;
    const std::unique_ptr<Program> program = make(dialogs);
    if (!program) return 1;
    program->start(line.file);
    return app->exec();
}

} // namespace ui
