#pragma once
// doctor [--port PORT] [--trace FILE]
// Lists the serial ports with their details and checks the port (the settings
// file's when none is named) up to the radio's identification.

#include <ostream>
#include <string>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry DoctorCommandEntry();

// The settings file's port ("comPort"), the shipped settings' when the user has none.
std::string SettingsPortName(const Environment& env);

}  // namespace mv::cli
