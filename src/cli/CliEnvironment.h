#pragma once
// The environment of the command-line tool on this system.

#include <QString>

#include <iosfwd>

#include "cli/Command.h"

namespace mv::cli {

// The installation around the running program, the language the settings file
// chose (read only: the tool never writes the settings) and today's date.
Environment DiscoverEnvironment();

// The backups folder the environment names, or the user's.
QString BackupFolderOf(const Environment& env);
// err is the process's standard error and that is a terminal.
bool StderrIsTerminal(const std::ostream& err);
// The same for standard input, where a question can be answered.
bool StdinIsTerminal(const std::istream& in);

}  // namespace mv::cli
