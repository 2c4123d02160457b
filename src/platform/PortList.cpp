/*
 * Builds the list of serial ports that are offered and searched. It starts with QSerialPortInfo's
 * ports in the order the system gives them, then adds extra device paths from the environment
 * variable and from a settings value. Those extras are split at colons and kept only if the path
 * exists and is not already listed. ConfiguredExtraPorts reads the settings text that a caller
 * passes to ListSerialPorts as configuredExtras. SerialPortDescriptions separately maps each
 * system port to its adapter text.
 */
#include "platform/PortList.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <cstdlib>

#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "core/base/Trim.h"

namespace mv {

// The loop runs while start <= size, so the item after the last colon is read too. For example,
// "a::b:" gives "a", then an empty item (dropped), then "b", then an empty item at the end
// (dropped). An empty text yields one empty item and so returns an empty vector.
std::vector<std::string> SplitPortList(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view item = Trim(std::string_view(text).substr(start, end - start));
        if (!item.empty()) out.emplace_back(item);
        // After the last item end equals size, so start passes size and the loop ends.
        start = end + 1;
    }
    return out;
}

std::string ConfiguredExtraPorts(const std::string& settingsFile)
{
    IniText ini;
    if (!ReadIniFile(settingsFile, ini)) return {};
    return ini.Value(SettingsSection, KeyExtraPorts).value_or(std::string());
}

std::vector<std::string> ListSerialPorts(const std::string& configuredExtras)
{
    std::vector<std::string> ports;
    auto add = [&ports](const std::string& port) {
        // Empty paths are skipped, and a linear search keeps each path once, at its first place.
        if (!port.empty() && std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
    };
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) add(info.systemLocation().toStdString());

    std::vector<std::string> extras;
    // Extras from the environment come before those from the settings; each list keeps its own
    // order.
    if (const char* env = std::getenv(ExtraPortsVariable)) extras = SplitPortList(env);
    for (const auto& p : SplitPortList(configuredExtras)) extras.push_back(p);
    for (const auto& p : extras)
        if (QFileInfo::exists(QString::fromStdString(p))) add(p);
    return ports;
}

}  // namespace mv

namespace mv {

std::map<std::string, std::string> SerialPortDescriptions()
{
    std::map<std::string, std::string> out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QStringList parts;
        // A field that repeats an earlier one is dropped, so a description equal to the
        // manufacturer appears once.
        for (const QString& part : {info.description(), info.manufacturer(), info.serialNumber()}) {
            const QString p = part.trimmed();
            if (!p.isEmpty() && !parts.contains(p)) parts << p;
        }
        // A port whose three fields are all blank gets no entry.
        if (!parts.isEmpty()) out[info.systemLocation().toStdString()] = parts.join(QStringLiteral(", ")).toStdString();
    }
    return out;
}

}  // namespace mv
