// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of the programs with the lifecycle they rely on:
// - created, and its load handler run, when it or one of its controls is first
//   used, and again after an unload;
// - its own variables (members of the Form) survive an unload, its controls are
//   dropped with the window and rebuilt at the next load;
// - show (never modal), hide, unload; a window that hides itself while loading
//   stays hidden; showing an open window runs no load;
// - the activate handler runs when the window becomes the program's active
//   window, coming from another of its windows or from none;
// - the program ends when its last loaded window unloads, whatever kind of
//   window that is.
// A window is a plain top-level widget, which a screen reader announces as a
// frame (the main window, the one with a menu bar) or a dialog. Enter presses
// the focused button, or else the window's default button; Escape does
// nothing of itself; F10, and Alt alone, put the focus on the menu bar; and a
// window with no designed place opens in the middle of the screen.

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QMenuBar;

namespace ui {

class Form;

// The windows of one program.
class FormSet {
public:
    // Runs when the last loaded window unloads; quits the event loop by default.
    std::function<void()> onLastUnload;
    FormSet();

    int loadedCount() const { return loaded_; }
    bool ended() const { return ended_; }

private:
    friend class Form;
    friend class FormWindow;
    void loaded(Form *form);
    void unloaded(Form *form);
    void activated(Form *form);
    int loaded_ = 0;
    bool ended_ = false;
    Form *active_ = nullptr;
};

enum class Border {
    FixedSingle,     // not resizable, with a caption, no maximise box
    FixedDialog,     // the same with a dialog frame
    FixedToolWindow, // a narrow caption with the close button only
};

// A window's design, constant data like its controls' table.
struct WindowDesign {
    const char *caption = ""; // UTF-8
    Border border = Border::FixedSingle;
    bool showInTaskbar = true; // as designed; unread: every main window is in the task bar (owner below)
    bool minButton = false;
    bool controlBox = true; // false: no close button, and close requests are ignored:
                            // the window closes through its own commands
    bool hasMenu = false;
    int left = -1, top = -1; // twips; -1: where the platform puts new windows
    // twips: the outer size, or the client area (below the menu bar) when clientSize;
    // widthTwips()/setWidthTwips() always speak of the outer width.
    int width = 0, height = 0;
    bool clientSize = false;
    const char *icon = nullptr; // the picture's resource path
};

class FormWindow;

class Form {
public:
    explicit Form(FormSet &set);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    QWidget &window(); // loads the window on first use
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    void load();
    void show();
    void hide();
    void unload();

    QString caption() const;
    void setCaption(const QString &caption);
    int widthTwips() const;
    void setWidthTwips(int width);

protected:
    virtual const WindowDesign &design() const = 0;
    // The main window a secondary window belongs to: it is then a dialog kept
    // above that window. None: a normal window, listed in the task bar.
    virtual Form *owner() const { return nullptr; }
    virtual void build(QWidget &client) = 0; // makes the controls with their design values
    virtual void dropControls() = 0;         // forgets them: the window is going
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onUnload() {}
    // The close button, or a close asked for by the desktop: unloads by default.
    virtual void onCloseButton() { unload(); }

    // The menu bar of a window whose design has one, during build and after.
    QMenuBar *menuBar() const;

private:
    friend class FormWindow;
    friend class FormSet;
    FormSet &set_;
    QPointer<QWidget> window_;
    QMenuBar *menu_ = nullptr;
    bool controlBox_ = true;
    bool loading_ = false;
    bool hiddenInLoad_ = false;
};

// A window whose controls are the members of a struct C: build() makes them
// first, and they go with the window at each unload.
template <class C> class FormOf : public Form {
public:
    using Controls = C;
    using Form::Form;

    Controls &controls() { // loads the window when needed
        window();
        return *c_;
    }

protected:
    template <class... Args> Controls &makeControls(Args &&...args) {
        c_ = std::make_unique<Controls>(std::forward<Args>(args)...);
        return *c_;
    }
    void dropControls() override { c_.reset(); }

    std::unique_ptr<Controls> c_;
};

// Non-client sizes in pixels, as the windows were designed with them.
inline constexpr int FramePx = 3;
inline constexpr int CaptionPx = 19;
inline constexpr int ToolCaptionPx = 16;
inline constexpr int MenuPx = 19;

// A window ignores Escape by itself; a dialog that answers it (cancel, close,
// OK) names here what Escape in `client`'s window does.
void onEscape(QWidget &client, std::function<void()> act);

} // namespace ui
