#pragma once
// The port search's settings writer on the program's settings file: "comPort",
// "Handshaking" and "StopBit" of section "language", the rest of the file kept.

#include <string>

#include "core/app/Settings.h"
#include "core/radio/JobLink.h"

namespace mv {

class SettingsFilePortWriter : public PortSettingsWriter {
public:
    explicit SettingsFilePortWriter(std::string settingsPath) : path_(std::move(settingsPath)) {}
    // A file that cannot be written is ignored: the settings still hold for this session.
    void WritePortSettings(const PortSettings& settings) override;

private:
    std::string path_;
};

}  // namespace mv
