// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's controls as a table: one row a control, in the order the window
// lists them, with its name, kind, container, caption, place in twips, font,
// colours, notes and event. One builder makes every window's controls from
// its table, so that a window's source holds its design as data and its
// handlers as code.
//
// A row that names a member of the window's Controls, KEPT(member), fills
// that member: the member's name is the control's object name, and a row for
// a member that does not exist does not compile. A container is such a row
// too, and the rows inside it name it the same way.
//
//     struct InpControls { ui::Frame *fr1 = nullptr; QLineEdit *txt_potr = nullptr; ... };
//     static constexpr ui::ControlDesign Design[] = {
//         {KEPT(fr1), Frame, nullptr, "Ввод информации", {0, 0, 7155, 1875}, {}, NoColour, 0xE0E0E0},
//         {KEPT(txt_potr), TextBox, KEPT(fr1), "", {2880, 240, 1335, 315}, {}, NoColour,
//          NoColour, 0, 4, nullptr, ui::on<&Inp::txt_potr_Change>},
//     };
//     ui::buildControls(Design, client, *this, *c_);

#include <QKeyCombination>
#include <QObject>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QMenuBar;
class QWidget;

namespace ui {

class Dialogs;
class Form;

inline constexpr uint32_t NoColour = 0xFFFFFFFFu;

enum class Kind : uint8_t {
    Frame,      // holds the controls that name it as their container
    Label,      // wraps at its width, transparent
    TextBox,    // one line; or a box of several lines (MultiLine)
    ListBox,    // a column of texts
    Columns,    // columns of texts that scroll as one (ui::Columns), placed where the first column lies
    ComboBox,   // an editable drop-down; the caption is its text
    Button,     // a command button; its caption wraps; its picture is its icon unless Graphical
    CheckBox,   // Graphical: a button that stays down while checked
    Option,     // an option button
    Shape,      // a rectangle: back its fill, fore its border, hatch a cross hatch over the fill
    PictureBox, // a surface that paints a display list
    Picture,    // a still picture at its own size, from the place's left and top
    Line,       // from left, top to the place's width, height taken as the end point; fore its colour
    StatusBar,  // a text panel (the caption) and a clock panel (the picture, `value` twips wide)
    Timer,      // ticks every `value` ms from the load, with the container for parent
    FileDialog, // kept by the window itself: nothing is made
    Table,      // rows of text cells under headings, read only, chosen a row at a time; the window fills it
};

// Notes on a row, or-ed together.
using Notes = unsigned;
enum : Notes {
    RightAligned = 1u << 0, // a label's caption; the top line
    Centred = 1u << 1,      // a label's caption or a text box's text
    Middle = 1u << 2,       // a label's caption at the left, halfway down
    Graphical = 1u << 3,    // a button or check box that shows its picture above its caption
    Rounded = 1u << 4,      // a shape with rounded corners
    Default = 1u << 5,      // the button that Enter presses
    Clicks = 1u << 6,       // a text box whose event is its click, not its change
    WholePaste = 1u << 7,   // a text box that refuses a paste past its maximum length, whole
    MultiLine = 1u << 8,    // a text box of several lines
    LastPixel = 1u << 9,    // a line that covers its end point too
    Behind = 1u << 10,      // lies behind the controls made before it in its container
};

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

struct FontDesign {
    const char *family = nullptr; // nullptr: the window's font
    double points = 0;
    bool bold = false, italic = false, underline = false;
};
inline constexpr FontDesign SansSerifBold{"MS Sans Serif", 8.25, true};
inline constexpr FontDesign SansSerifUnderlined{"MS Sans Serif", 8.25, false, false, true};

// A handler of the window: ui::on<&Inp::btn_add_Click>.
using Event = void (*)(Form &);
template <class H> struct HandlerOf;
template <class W> struct HandlerOf<void (W::*)()> { using Window = W; };
template <auto Handler> void runHandler(Form &form) {
    (static_cast<typename HandlerOf<decltype(Handler)>::Window &>(form).*Handler)();
}
template <auto Handler> inline constexpr Event on = &runHandler<Handler>;

// Where a row's control goes: a plain name, or a member of the window's
// Controls that the builder fills, KEPT(member).
struct Name {
    constexpr Name(const char *name) : text(name) {}
    constexpr Name(std::string_view name, const void *owner,
                   void (*store)(void *, QObject *, std::string_view))
        : text(name), owner(owner), store(store), isKept(true) {}
    std::string_view text;
    const void *owner = nullptr;                                  // the Controls type the member belongs to
    void (*store)(void *, QObject *, std::string_view) = nullptr; // sets the member of a Controls
    // Whether it is a kept row; told apart by a flag, as a build with the
    // sanitizers does not take a function's address for a constant.
    bool isKept = false;
};

// The row of a member of the window's Controls, named after the member as Qt's
// SLOT() names a slot: KEPT(txt_potr) stands for &Controls::txt_potr and
// "txt_potr" at once, so the name is spelt once and a row for a member that
// does not exist does not compile. A trailing underscore, which keeps a
// keyword free (new_), is not part of the name.
#define KEPT(member) (::ui::kept<&Controls::member>(#member))

template <class T> inline constexpr char TypeTag = 0;
template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T * C::*> {
    using Controls = C;
    using Control = T;
};

// Ends the program: a window asked its table for a control it does not have.
[[noreturn]] void missingControl(QObject *object, std::string_view name, const char *type);

template <auto Member> void storeControl(void *controls, QObject *made, std::string_view name) {
    using M = MemberOf<decltype(Member)>;
    auto *control = qobject_cast<typename M::Control *>(made);
    if (!control) missingControl(made, name, M::Control::staticMetaObject.className());
    static_cast<typename M::Controls *>(controls)->*Member = control;
}

template <auto Member> constexpr Name kept(std::string_view member) {
    if (member.ends_with('_')) member.remove_suffix(1);
    return {member, &TypeTag<typename MemberOf<decltype(Member)>::Controls>, &storeControl<Member>};
}

// Not constexpr, so that in a table, which is, a container that is not a kept
// row stops the build here; a table made at run time ends the program.
[[noreturn]] void aContainerIsAKeptRow();

// The container a row lies in, or the menu an item stands in: none (the
// window, the menu bar), or a kept row, KEPT(fr1). No string names one, so
// that a misspelt container does not compile.
struct In {
    constexpr In(std::nullptr_t) {}
    constexpr In(const Name &container) : text(container.text) {
        if (!container.isKept) aContainerIsAKeptRow();
    }
    std::string_view text; // empty: none
};

// The Controls that a builder fills.
struct Keeper {
    const void *owner = nullptr;
    void *controls = nullptr;
};
template <class C> Keeper keeperOf(C &controls) {
    return {&TypeTag<C>, &controls};
}

struct ControlDesign {
    Name name; // its object name; a container names it
    Kind kind;
    In in;               // the frame that holds it; nullptr: the window
    const char *caption; // UTF-8
    Place place;         // twips, from the container's top left
    FontDesign font = {};
    uint32_t fore = NoColour, back = NoColour; // &H00BBGGRR or a system colour; a label's back is
                                               // what the design puts under it (ui::DesignedColours)
    Notes notes = 0;
    int value = 0; // a text box's maximum length, a timer's interval, a line's thickness in pixels
    const char *picture = nullptr;
    Event event = nullptr; // click, change or tick, by kind
    uint32_t hatch = NoColour;
};

struct MenuDesign {
    Name name;
    const char *caption; // "-": a separator line
    In in;               // the menu it opens from; nullptr: the menu bar
    QKeyCombination shortcut = {};
    Notes notes = 0;
    Event event = nullptr;
};
enum : Notes {
    Checkable = 1u << 16,    // a menu item that carries a check mark
    AboutAuthors = 1u << 17, // the about-authors command, with its message
};

// What a builder made, by name, in the order of its table.
class BuiltControls {
public:
    QObject *find(std::string_view name) const;
    // The control of that name, which must be a T.
    template <class T> T *get(std::string_view name) const;
    void add(std::string_view name, QObject *object) { made_.emplace_back(name, object); }

private:
    std::vector<std::pair<std::string_view, QObject *>> made_;
};

// Makes the controls of `table` in its order, inside `client`, connects each
// row's event to `form`, and fills the members of `keeper` that rows name.
BuiltControls buildControls(std::span<const ControlDesign> table, QWidget &client, Form &form,
                            Keeper keeper = {});
template <class C>
BuiltControls buildControls(std::span<const ControlDesign> table, QWidget &client, Form &form, C &controls) {
    return buildControls(table, client, form, keeperOf(controls));
}

// Adds the menus and items of `table` to the bar, and to `made`.
void buildMenus(std::span<const MenuDesign> table, QMenuBar &bar, Form &form, Dialogs &dialogs,
                BuiltControls &made, Keeper keeper = {});
template <class C>
void buildMenus(std::span<const MenuDesign> table, QMenuBar &bar, Form &form, Dialogs &dialogs,
                BuiltControls &made, C &controls) {
    buildMenus(table, bar, form, dialogs, made, keeperOf(controls));
}

template <class T> T *BuiltControls::get(std::string_view name) const {
    QObject *object = find(name);
    T *control = qobject_cast<T *>(object);
    if (!control) missingControl(object, name, T::staticMetaObject.className());
    return control;
}

} // namespace ui
