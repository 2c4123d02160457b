#pragma once
// doctor [--port PORT]
// Lists the serial ports with their details and checks the port (the settings
// file's when none is named) up to the radio's identification.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

int RunDoctor(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
std::unique_ptr<Command> MakeDoctorCommand(const Environment& env);

// The settings file's port ("comPort"), the shipped settings' when the user has none.
std::string SettingsPortName(const Environment& env);

}  // namespace mv::cli
