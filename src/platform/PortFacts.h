#pragma once
// The facts the port doctor judges, gathered from this system: the ports and
// their USB details, the device's status and groups, lock files and /proc.

#include <optional>
#include <string>
#include <vector>

#include "core/diag/DoctorChecks.h"

namespace mv {

// The system's ports with their details, then the extra ports that exist.
std::vector<PortDescription> DescribeSerialPorts(const std::string& configuredExtras = {});

PortAccessFacts GatherAccessFacts(const std::string& devicePath);

// Other processes holding the device, by the lock files in the usual lock folders
// (lockFolders; the system's list when empty) and by the open files in /proc. This
// process is left out. processesReadable is cleared when some process could not be looked at.
std::vector<PortHolder> FindPortHolders(const std::string& devicePath, bool& processesReadable,
                                        const std::vector<std::string>& lockFolders = {});

// The device's own name ("ttyUSB0"); a link such as /dev/serial/by-id/... is
// followed to its device first.
std::string SerialDeviceName(const std::string& devicePath);
// The latency timer the system shows for the device of that name (its USB
// serial adapter's), read below sysRoot; nothing for a port without one.
std::optional<int> ReadLatencyTimer(const std::string& deviceName, const std::string& sysRoot = "/sys");

// The running modem managers' process names.
std::vector<std::string> RunningModemManagers();

}  // namespace mv
