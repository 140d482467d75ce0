// SPDX-License-Identifier: GPL-3.0-or-later
// A window's tables with at most one mistake in its names, chosen by the
// build (CMakeLists.txt beside this file): each mistake must stop the build,
// and with none the tables build, so that the build stops for the mistake
// alone.
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"

#include <QAction>
#include <QMenu>

namespace {

struct Controls {
    ui::Frame *fr = nullptr;
    ui::Label *lab = nullptr;
    QMenu *file = nullptr;
    QAction *item = nullptr;
};

using enum ui::Kind;

// clang-format off
constexpr ui::ControlDesign Design[] = {
    {KEPT(fr), Frame, nullptr, "Рамка", {0, 0, 3000, 2000}},
    {"plain", Frame, nullptr, nullptr, {0, 2000, 3000, 1000}},
#if defined(MISNAMED_CONTROL)
    {KEPT(lb), Label, KEPT(fr), "Метка", {60, 240, 1200, 255}},
#elif defined(MISNAMED_CONTAINER)
    {KEPT(lab), Label, KEPT(frr), "Метка", {60, 240, 1200, 255}},
#elif defined(CONTAINER_BY_STRING)
    {KEPT(lab), Label, "fr", "Метка", {60, 240, 1200, 255}},
#elif defined(CONTAINER_NOT_KEPT)
    {KEPT(lab), Label, ui::Name("plain"), "Метка", {60, 240, 1200, 255}},
#else
    {KEPT(lab), Label, KEPT(fr), "Метка", {60, 240, 1200, 255}},
#endif
};

constexpr ui::MenuDesign Menus[] = {
    {KEPT(file), "Файл", nullptr},
#if defined(MENU_BY_STRING)
    {KEPT(item), "Пункт", "file", Qt::Key_F2},
#else
    {KEPT(item), "Пункт", KEPT(file), Qt::Key_F2},
#endif
};
// clang-format on

} // namespace

std::span<const ui::ControlDesign> misnamedDesign() {
    return Design;
}

std::span<const ui::MenuDesign> misnamedMenus() {
    return Menus;
}
