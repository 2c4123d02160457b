/*
 * Creates a uniquely named folder with mkdtemp and deletes it recursively on destruction. Copying
 * is forbidden, so only one object removes a given folder. WriteBytes and ReadBytes move a whole
 * file as raw bytes.
 */
#pragma once
// A temporary folder that is removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace mv::test {

class TempDir {
public:
    // In base when given, else in the system's temporary folder.
    explicit TempDir(const std::filesystem::path& base = {})
    {
        const std::filesystem::path parent = base.empty() ? std::filesystem::temp_directory_path() : base;
        std::string pattern = (parent / "mv8273-test-XXXXXX").string();
        // If mkdtemp fails, path_ stays empty. File() then builds paths relative to the current
        // folder, and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace mv::test
