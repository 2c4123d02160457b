// The settings file as any text, read at start-up.
//
// Input: byte 0 picks the system locale (bit 0: Chinese); the rest is the
// file.
//
// Holds for every input:
// - the settings read are in range: language 1 or 2, handshake 0..3, stop bits
//   1 or 2, a port "COM<n>" (n 1..32767), an absolute device path, or no port
//   at all ("comPort=0");
// - the file that start-up writes back, read again, gives the same settings
//   (and no first run any more);
// - changing one key's value keeps every other key's value, and a value set is
//   read back as set;
// - the file text reaches a fixed point after one write.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "core/base/NumberText.h"

namespace {

using namespace mv;

const char* const Keys[] = {KeyIsFirstRun, KeyCurrentLanguage, KeyComPort, KeyHandshaking, KeyStopBit};

bool ValidPort(const std::string& port)
{
    if (port.empty()) return true;  // comPort=0: no port chosen
    if (port.front() == '/') return true;
    if (port.size() < 4 || port.compare(0, 3, "COM") != 0) return false;
    const auto n = ParseInteger(port.substr(3));
    return n && *n >= 1 && *n <= 32767 && FormatInteger(*n) == port.substr(3);
}

void CheckInRange(const AppSettings& s)
{
    MV_FUZZ_CHECK(s.LanguageIndex == 1 || s.LanguageIndex == 2, std::to_string(s.LanguageIndex));
    MV_FUZZ_CHECK(s.HandshakeMode >= 0 && s.HandshakeMode <= 3, std::to_string(s.HandshakeMode));
    MV_FUZZ_CHECK(s.StopBits == 1 || s.StopBits == 2, std::to_string(s.StopBits));
    MV_FUZZ_CHECK(ValidPort(s.PortName), s.PortName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const char* locale = (data[0] & 1) != 0 ? "zh_CN.UTF-8" : "en_US.UTF-8";
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    static const std::string path = fuzz::ScratchFile("mysetup.ini");
    fuzz::WriteWholeFile(path, text.data(), text.size());
    AppSettings settings;
    ReadSettings(settings, path, locale);
    CheckInRange(settings);
    MV_FUZZ_CHECK(!settings.IsFirstRun, "first run after start-up");

    // What start-up wrote must say what it read.
    const std::string written = fuzz::ReadWholeFile(path);
    AppSettings again;
    ApplySettings(again, IniText(written), locale);
    CheckInRange(again);
    MV_FUZZ_CHECK(!again.IsFirstRun, "first run again");
    MV_FUZZ_CHECK(again.LanguageIndex == settings.LanguageIndex, std::to_string(again.LanguageIndex));
    MV_FUZZ_CHECK(again.PortName == settings.PortName, again.PortName + " != " + settings.PortName);
    MV_FUZZ_CHECK(again.HandshakeMode == settings.HandshakeMode, "handshake");
    MV_FUZZ_CHECK(again.StopBits == settings.StopBits, "stop bits");

    // Layout-keeping edits of the original text.
    IniText ini(text);
    const std::string once = ini.Text();
    MV_FUZZ_CHECK(IniText(once).Text() == once, "the text is not stable after one write");
    const std::size_t pick = size % (sizeof Keys / sizeof Keys[0]);
    std::optional<std::string> before[sizeof Keys / sizeof Keys[0]];
    for (std::size_t k = 0; k < sizeof Keys / sizeof Keys[0]; ++k) before[k] = ini.Value(SettingsSection, Keys[k]);
    const std::string value = FormatInteger(static_cast<long long>(size) - 7);
    ini.SetValue(SettingsSection, Keys[pick], value);
    const IniText reread(ini.Text());
    for (std::size_t k = 0; k < sizeof Keys / sizeof Keys[0]; ++k) {
        const auto now = reread.Value(SettingsSection, Keys[k]);
        if (k == pick)
            MV_FUZZ_CHECK(now && *now == value, std::string(Keys[k]) + " reads " + now.value_or("nothing"));
        else
            MV_FUZZ_CHECK(now == before[k], std::string(Keys[k]) + " changed by writing " + Keys[pick]);
    }
    return 0;
}
