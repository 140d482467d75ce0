// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program is asked on its command line, read before it opens a
// display: to print its usage or its version, to start, with the file that a
// desktop or a terminal hands it, or something it does not take, which it
// names on standard error.
//
// A file is only ever a name: whatever it looks like, it is never run, and a
// name that starts with "-" comes after "--". Qt's own options (-style,
// -platform...) are not read; their environment variables are.

#include "shared/core/filepath.h"

#include <QString>

namespace core {

// What --help says of a program.
struct Usage {
    QString program;    // the command: Dunvar
    QString summary;    // one line: what the program is
    QString file;       // what the file it opens is; empty for a program that opens none
    QString fileDetail; // how it opens it, a line or two; may be empty
};

struct CommandLine {
    enum class Action {
        Start,   // with `file`, when one was given
        Help,    // print usageText on standard output, end with 0
        Version, // print versionText on standard output, end with 0
        Refuse,  // print `complaint` on standard error, end with 2
    };
    Action action = Action::Start;
    FilePath file;     // absolute: a relative name is taken from the current folder
    QString complaint; // for Refuse: what is wrong and where to read more, lines ending in "\n"
};

// The arguments after the program's own name, as the system passes them.
CommandLine readCommandLine(int argc, const char *const *argv, const Usage &usage);

QString usageText(const Usage &usage);
QString versionText(const Usage &usage);

// The exit status of a command line that is refused.
inline constexpr int RefusedStatus = 2;

} // namespace core
