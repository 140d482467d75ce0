// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Dunvar keeps its databases. A copy started from a build or from a
// folder of its own keeps them beside itself, so a copy carried on a stick
// takes its databases along. An installed copy keeps them in the user's data
// folder, $XDG_DATA_HOME/trimel/Dunvar (by default ~/.local/share/trimel/Dunvar),
// made at its first start: the folder of an installed program belongs to
// the system, not to the user.
//
// A copy knows it is installed by the mark the install step leaves in its
// prefix: share/trimel/installed, seen from the program's folder (bin/) as
// ../share/trimel/installed. A build folder or a copied-out program has none.

#include "shared/core/filepath.h"
#include "shared/core/result.h"

#include <QString>

namespace gdp {

// The mark of an install, relative to the folder of the program file.
inline const QString InstalledMark = QStringLiteral("../share/trimel/installed");

// What the choice reads from the environment, as the environment holds it.
struct UserFolders {
    core::FilePath xdgDataHome; // $XDG_DATA_HOME, empty when not set
    core::FilePath home;        // $HOME
};

// The folder of the databases for a program whose file lies in programFolder;
// the user's data folder is made when it is missing. An error tells the user
// why there is no folder to use.
core::Result<core::FilePath> databaseFolder(const core::FilePath &programFolder, const UserFolders &user);

} // namespace gdp
