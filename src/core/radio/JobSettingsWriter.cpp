/*
 * Copies a port trial's name, handshaking and stop bits into settings values and writes them to
 * path_.
 */
#include "core/radio/JobSettingsWriter.h"

namespace mv {

void SettingsFilePortWriter::WritePortSettings(const PortSettings& settings)
{
    AppSettings values;
    values.PortName = settings.PortName;
    values.HandshakeMode = settings.HandshakeMode;
    values.StopBits = settings.StopBits;
    mv::WritePortSettings(path_, values);
}

}  // namespace mv
