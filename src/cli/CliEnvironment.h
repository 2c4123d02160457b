#pragma once
// The environment of the command-line tool on this system.

#include "Command.h"

namespace mv::cli {

// The installation around the running program, the language the settings file
// chose (read only: the tool never writes the settings) and today's date.
Environment DiscoverEnvironment();

}  // namespace mv::cli
