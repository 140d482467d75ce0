// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/colour.h"

#include "shared/ui/controls/frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ui {

// Turns the design's colour values into Qt colours and holds them in the palettes of controls
// while the desktop's palette changes. The setters read a control's whole set, change one part and
// pass it to setDesignedColours, which stores it in the control's ColourKeeper and applies it; the
// keeper works it out again on palette changes. A plain value has red in its lowest byte, so
// 0x0000FF is pure red, while a system value picks a palette role by that byte. The contrast
// functions at the end serve text that must stay readable on its ground.
QColor colour(uint32_t value) {
    if (isSystemColour(value)) {
        const QPalette palette = QApplication::palette();
        switch (value & 0xFFu) {
        case 6:
            return palette.color(QPalette::Shadow);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

// Roles of a palette, a bit each.
using Roles = unsigned;
constexpr Roles role(QPalette::ColorRole r) {
    return 1u << r;
}
constexpr Roles Face = role(QPalette::Base) | role(QPalette::Window) | role(QPalette::Button);
constexpr Roles Texts = role(QPalette::WindowText) | role(QPalette::Text) | role(QPalette::ButtonText);

// A control that is not `filled`, such as a label, gets the background role but its auto-fill
// setting is left as it was.
struct Ground {
    Roles back, fore;
    bool filled;
};

// Which roles of its palette a control shows its colours in.
Ground groundOf(const QWidget *control) {
    if (qobject_cast<const Frame *>(control))
        return {role(QPalette::Window), role(QPalette::WindowText), true};
    if (qobject_cast<const QLabel *>(control)) return {role(QPalette::Window), Texts, false};
    // Base is left out here, so a designed background does not reach what the style paints with
    // that role.
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return {role(QPalette::Window) | role(QPalette::Button), Texts, true};
    return {Face, Texts, true};
}

struct RoleBrush {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QBrush brush;
    bool operator==(const RoleBrush &) const = default;
};

void add(std::vector<RoleBrush> &roles, Roles which, const QColor &colour) {
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        if (which & role(QPalette::ColorRole(r)))
            roles.push_back({QPalette::All, QPalette::ColorRole(r), colour});
}

// Keeps a control's designed colours, as its child, and takes them into the
// control's palette again when that changes. The palette changes from above:
// Qt resolves a container before what it holds, so that the container's
// colours are new when the control's are worked out.
class ColourKeeper : public QObject {
public:
    explicit ColourKeeper(QWidget *control) : QObject(control), control_(control) {
        control->installEventFilter(this);
    }
    // The cast is dynamic_cast because the class has no Q_OBJECT, without which qobject_cast
    // cannot tell it apart.
    static ColourKeeper *of(const QWidget *control) {
        for (QObject *child : control->children())
            if (auto *keeper = dynamic_cast<ColourKeeper *>(child)) return keeper;
        return nullptr;
    }

    DesignedColours designed;

    // Sets the roles the design gives; from a change of the palette only
    // when they are other than last time, so that a palette the program sets
    // on the control for a while (a text made transparent) is left to it.
    void apply(bool always) {
        std::vector<RoleBrush> roles = designedRoles();
        if (!always && roles == applied_) return;
        applied_ = roles;
        // setPalette sends PaletteChange at once, back into eventFilter; the flag keeps that from
        // starting another round.
        applying_ = true;
        QPalette palette = control_->palette();
        for (const RoleBrush &r : roles)
            palette.setBrush(r.group, r.role, r.brush);
        control_->setPalette(palette);
        if (designed.back && groundOf(control_).filled) control_->setAutoFillBackground(true);
        applying_ = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == control_ && event->type() == QEvent::PaletteChange && !applying_) apply(false);
        return false;
    }

private:
    // The order counts: apply sets the brushes one after another, so a designed colour listed
    // later replaces the desktop's brush for the same role.
    std::vector<RoleBrush> designedRoles() const {
        std::vector<RoleBrush> roles;
        const Ground ground = groundOf(control_);
        if (designed.desktopGround) {
            // The groups are copied singly, so that disabled text keeps the desktop's own shade.
            const QPalette desktop = QApplication::palette(control_);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
                    roles.push_back({group, role, desktop.brush(group, role)});
        }
        if (designed.back) add(roles, ground.back, colour(*designed.back));
        if (designed.fore) {
            QColor fore = colour(*designed.fore);
            if (designed.readableFore) {
                const QWidget *container = control_->parentWidget();
                // The ground is the control's designed background, else its container's window
                // brush, else the application's for a control without a parent.
                const QBrush under = designed.back ? QBrush(colour(*designed.back))
                                     : container   ? container->palette().window()
                                                   : QApplication::palette().window();
                // A picture under the text is the window's own design.
                if (under.style() == Qt::SolidPattern) fore = readableOn(fore, under.color());
            }
            add(roles, ground.fore, fore);
        }
        return roles;
    }

    QWidget *control_;
    bool applying_ = false;
    std::vector<RoleBrush> applied_;
};

} // namespace

// Replaces the whole set, and applies it even if the roles come out as last time, so a palette set
// on the control meanwhile gives way.
void setDesignedColours(QWidget *control, const DesignedColours &colours) {
    ColourKeeper *keeper = ColourKeeper::of(control);
    if (!keeper) keeper = new ColourKeeper(control);
    keeper->designed = colours;
    keeper->apply(true);
}

// A control without a keeper yields the default set, which lets the setters below start from it.
DesignedColours designedColours(const QWidget *control) {
    const ColourKeeper *keeper = ColourKeeper::of(control);
    return keeper ? keeper->designed : DesignedColours{};
}

void setBackColour(QWidget *control, uint32_t value) {
    DesignedColours colours = designedColours(control);
    // A readable text colour already set is worked out again against this new background.
    colours.back = value;
    setDesignedColours(control, colours);
}

void setForeColour(QWidget *control, uint32_t value) {
    DesignedColours colours = designedColours(control);
    colours.fore = value;
    colours.readableFore = false;
    setDesignedColours(control, colours);
}

void setReadableForeColour(QWidget *control, uint32_t value) {
    DesignedColours colours = designedColours(control);
    colours.fore = value;
    colours.readableFore = true;
    setDesignedColours(control, colours);
}

// Each channel is made linear before weighting; the weights add up to 1, so black gives 0 and
// white 1.
double relativeLuminance(const QColor &c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, two equal
// colours 1.
double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(QColor text, const QColor &back) {
    // Near 0.18 black and white contrast equally with the ground. At a luminance of 0.1 white
    // reaches 1.05 / 0.15 = 7 but black only 0.15 / 0.05 = 3, so the text is made lighter.
    const bool lighter = relativeLuminance(back) < 0.18;
    // Twenty steps of 0.05 span the whole range of lightness, so the loop ends at white or black
    // at the latest, even if the contrast is still short. A text that has enough contrast comes
    // back unchanged.
    for (int step = 0; step < 20 && contrastRatio(text, back) < ReadableContrast; ++step) {
        const float l = std::clamp(text.lightnessF() + (lighter ? 0.05f : -0.05f), 0.0f, 1.0f);
        text = QColor::fromHslF(text.hslHueF(), text.hslSaturationF(), l);
    }
    return text;
}

} // namespace ui
