#pragma once
// Runs a test under a locale whose decimal separator is a comma (German).
// When the system has no such locale, one is generated with localedef into a
// temporary folder and found through LOCPATH.

#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

extern char** environ;

namespace mv::test {

inline bool CommaSeparatorActive()
{
    const std::lconv* conv = std::localeconv();
    return conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] == ',';
}

inline bool GenerateGermanLocale(const std::string& folder)
{
    std::vector<std::string> words = {"localedef", "-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // localedef may warn (exit status 1) and still write a usable locale.
    return std::filesystem::exists(folder + "/de_DE.UTF-8/LC_NUMERIC");
}

// Switches the C library and the C++ global locale to German. Returns an empty
// text on success, otherwise why it could not.
inline std::string UseCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && CommaSeparatorActive()) {
            std::locale::global(std::locale(name));
            return {};
        }
    }
    // Made once per test program and removed when it ends.
    struct GeneratedFolder {
        std::string path;
        ~GeneratedFolder()
        {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    };
    static GeneratedFolder folder;
    if (folder.path.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8273-locale-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return "no temporary folder for a generated locale";
        folder.path = pattern;
        if (!GenerateGermanLocale(pattern)) return "no de_DE locale installed and localedef could not make one";
    }
    const std::string& generated = folder.path;
    setenv("LOCPATH", generated.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr || !CommaSeparatorActive())
        return "the generated de_DE.UTF-8 locale could not be selected";
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {
        // The C library's locale is what matters most; streams stay classic.
    }
    return {};
}

inline void UseClassicLocale()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

}  // namespace mv::test
