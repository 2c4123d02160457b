/*
 * Names backup files after the time they were taken, the model and the band, reads such names back
 * and orders them newest first. BackupFileName writes fixed-width time fields that ParseBackupName
 * reads at fixed offsets, and the model passes through BackupModelName so it never holds the '-'
 * that starts a FreeBackupName suffix. BackupsNewestFirst drops names that do not parse, and
 * NewestBackupOf and BackupsToPrune both work from its list.
 */
#include "core/transfer/Backups.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/base/NumberText.h"
#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"

namespace mv {

namespace {

// Fails unless all width characters exist and are digits. A width of 0 also fails, because
// from_chars finds no digits, and so does a value too large for int.
bool ReadNumber(const std::string& text, std::size_t at, std::size_t width, int& value)
{
    if (at + width > text.size()) return false;
    for (std::size_t i = at; i < at + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const auto r = std::from_chars(text.data() + at, text.data() + at + width, value);
    return r.ec == std::errc();
}

bool SafeNameChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

bool Newer(const BackupName& a, const BackupName& b)
{
    const auto key = [](const BackupName& n) {
        return std::array<int, 7>{n.Time.Year, n.Time.Month, n.Time.Day, n.Time.Hour, n.Time.Minute, n.Time.Second,
                                  n.Suffix};
    };
    // The arrays compare from the year down to the suffix. So within one second, suffix 3 is newer
    // than suffix 2, and an unsuffixed name (Suffix 1) is the oldest.
    return key(a) > key(b);
}

}  // namespace

std::string BackupModelName(const std::string& model)
{
    std::string safeModel;
    // Every character other than a digit or an ASCII letter becomes '_', '-' included. An empty
    // model gives "_".
    for (char c : model) safeModel += SafeNameChar(c) && c != '-' ? c : '_';
    return safeModel.empty() ? "_" : safeModel;
}

std::string BackupFileName(const BackupTime& t, const std::string& model, int band)
{
    std::string name = ZeroPadded(t.Year, 4) + '-' + ZeroPadded(t.Month, 2) + '-' + ZeroPadded(t.Day, 2) + '_' +
                       ZeroPadded(t.Hour, 2) + ZeroPadded(t.Minute, 2) + ZeroPadded(t.Second, 2) + '_';
    name += BackupModelName(model);
    name += "_band";
    name += ZeroPadded(band, 1);
    return name + BackupExtension;
}

std::optional<BackupName> ParseBackupName(const std::string& fileName)
{
    const std::string ext = BackupExtension;
    if (fileName.size() < 18 + ext.size() || fileName.compare(fileName.size() - ext.size(), ext.size(), ext) != 0)
        return std::nullopt;
    BackupName n;
    if (!ReadNumber(fileName, 0, 4, n.Time.Year) || fileName[4] != '-' || !ReadNumber(fileName, 5, 2, n.Time.Month) ||
        fileName[7] != '-' || !ReadNumber(fileName, 8, 2, n.Time.Day) || fileName[10] != '_' ||
        !ReadNumber(fileName, 11, 2, n.Time.Hour) || !ReadNumber(fileName, 13, 2, n.Time.Minute) ||
        !ReadNumber(fileName, 15, 2, n.Time.Second) || fileName[17] != '_')
        return std::nullopt;
    // rest is, for example, "8273_band0-2": the model, the band and the optional suffix.
    std::string rest = fileName.substr(18, fileName.size() - 18 - ext.size());
    // An optional "-N" after the band.
    if (const auto dash = rest.rfind('-'); dash != std::string::npos) {
        int suffix = 0;
        // Suffixes below 2 are refused, since Suffix 1 already means there is none.
        if (!ReadNumber(rest, dash + 1, rest.size() - dash - 1, suffix) || suffix < 2) return std::nullopt;
        n.Suffix = suffix;
        rest.resize(dash);
    }
    const auto band = rest.rfind("_band");
    // rfind takes the last "_band". An empty model part, with "_band" at 0, is refused.
    if (band == std::string::npos || band == 0) return std::nullopt;
    if (!ReadNumber(rest, band + 5, rest.size() - band - 5, n.Band) || rest.size() == band + 5) return std::nullopt;
    n.Model = rest.substr(0, band);
    return n;
}

std::vector<std::string> BackupsNewestFirst(const std::vector<std::string>& fileNames)
{
    std::vector<std::pair<BackupName, std::string>> found;
    for (const auto& name : fileNames)
        if (const auto parsed = ParseBackupName(name)) found.emplace_back(*parsed, name);
    // Equal keys (the same second and suffix but another model or band) keep their input order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return Newer(a.first, b.first); });
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

std::optional<std::string> NewestBackupOf(const std::vector<std::string>& fileNames, const std::string& model,
                                          int band)
{
    const std::string wanted = BackupModelName(model);
    for (const std::string& name : BackupsNewestFirst(fileNames)) {
        // Every name here was parsed inside BackupsNewestFirst, so the optional always holds a
        // value.
        const BackupName parsed = *ParseBackupName(name);
        if (parsed.Model == wanted && parsed.Band == band) return name;
    }
    return std::nullopt;
}

std::vector<std::string> BackupsToPrune(const std::vector<std::string>& fileNames, int keep)
{
    std::vector<std::string> sorted = BackupsNewestFirst(fileNames);
    // A negative keep counts as 0 and lists every backup. With 53 backups and keep 50, the 3
    // oldest are returned.
    if (keep < 0) keep = 0;
    if (sorted.size() <= static_cast<std::size_t>(keep)) return {};
    return std::vector<std::string>(sorted.begin() + keep, sorted.end());
}

}  // namespace mv

namespace mv {

int ChannelsInUse(const RadioImage& image)
{
    Document doc;
    const Latin1CodePage codes;
    DecodeDocument(image, 0, doc, codes);
    int count = 0;
    for (auto c : doc.Record.ChannelCount) count += c;
    return count;
}

}  // namespace mv
