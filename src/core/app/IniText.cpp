/*
 * Keeps an INI file as its list of lines, plus the byte-order mark, the line ending and whether
 * the text ended with a break, so that Text() can join the lines back in the same form. Lookups go
 * through an index, built lazily, from lowercased section and key names to line numbers. SetValue
 * edits or inserts lines and marks the index stale, so the next Find rebuilds it. ReadIniFile caps
 * the read at MaxIniBytes and leaves an empty text on any failure.
 */
#include "core/app/IniText.h"

#include "core/base/FileIo.h"
#include "core/base/Trim.h"

namespace mv {

namespace {

// "[name]" -> name; nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    // The name is what lies between '[' and the first ']', trimmed. Text after ']' is ignored, and
    // "[" alone or "[name" with no ']' is not a section.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line)
{
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The key of a "key=value" line; nullopt for any other line.
std::optional<std::string_view> KeyName(std::string_view line)
{
    if (IsComment(line)) return std::nullopt;
    // The key is everything before the first '=', so "a=b=c" has key a. A line with no '=' is
    // neither a key nor a section and is kept unchanged.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

std::string LowerName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

IniText::IniText(std::string_view text)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (text.substr(0, Bom.size()) == Bom) {
        bom_ = std::string(Bom);
        text.remove_prefix(Bom.size());
    }
    const std::size_t firstBreak = text.find('\n');
    // The first line alone decides the ending: "a\r\nb\n" is written back with CR LF throughout.
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') eol_ = "\r\n";
    // An empty text counts as ending in a break. A text ending in "\n" adds no empty last line,
    // because the loop stops once text runs out.
    finalEol_ = text.empty() || text.back() == '\n';
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Every CR before the break belongs to the line ending: a stray one left
        // in a value would make it unreadable now and readable after the next
        // write, so the same file would mean two things.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

void IniText::BuildIndex() const
{
    keyIndex_.clear();
    sectionEnd_.clear();
    // Only the first section of a name counts, and in it the first line of a key.
    std::string current;
    bool counting = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (const auto name = SectionName(line)) {
            current = LowerName(*name);
            // emplace fails for a repeated section name, so counting turns off and that section's
            // lines are skipped. The end starts just after the header, so a key added to an empty
            // section goes right below it.
            counting = sectionEnd_.emplace(current, static_cast<long>(i) + 1).second;
            continue;
        }
        // Lines before the first section are skipped, so keys there are never found.
        if (!counting) continue;
        // Blank lines don't move the end, but comment lines do. For example, with [s] at 0, k=1 at
        // 1 and a blank at 2, the end is 2, and a new key is inserted before the blank line.
        if (!IsBlank(line)) sectionEnd_[current] = static_cast<long>(i) + 1;
        if (const auto k = KeyName(line)) keyIndex_.emplace(std::make_pair(current, LowerName(*k)), static_cast<long>(i));
    }
    indexed_ = true;
}

IniText::Location IniText::Find(std::string_view section, std::string_view key) const
{
    if (!indexed_) BuildIndex();
    Location loc;
    const std::string lowerSection = LowerName(section);
    const auto end = sectionEnd_.find(lowerSection);
    if (end == sectionEnd_.end()) return loc;
    loc.sectionEnd = end->second;
    const auto line = keyIndex_.find(std::make_pair(lowerSection, LowerName(key)));
    if (line != keyIndex_.end()) loc.keyLine = line->second;
    return loc;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const
{
    const Location loc = Find(section, key);
    if (loc.keyLine < 0) return std::nullopt;
    const std::string& line = lines_[static_cast<std::size_t>(loc.keyLine)];
    std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    std::string clean(value);
    for (char& c : clean)
        if (c == '\r' || c == '\n') c = ' ';

    const Location loc = Find(section, key);
    if (loc.keyLine >= 0) {
        std::string& line = lines_[static_cast<std::size_t>(loc.keyLine)];
        // Spaces after '=' stay and only the old value is replaced, so "k = old" becomes "k =
        // new".
        std::size_t start = line.find('=') + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        line = line.substr(0, start) + clean;
        indexed_ = false;
        return;
    }
    // Any insertion shifts line numbers, so the index is marked stale before lines_ changes.
    indexed_ = false;
    const std::string entry = std::string(key) + "=" + clean;
    if (loc.sectionEnd >= 0) {
        lines_.insert(lines_.begin() + loc.sectionEnd, entry);
        return;
    }
    // A blank line separates the new section from the text before it, unless the file already ends
    // in one.
    if (!lines_.empty() && !IsBlank(lines_.back())) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(entry);
    finalEol_ = true;
}

std::string IniText::Text() const
{
    std::string out = bom_;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || finalEol_) out += eol_;
    }
    return out;
}

IniReadResult ReadIniFile(const std::string& path, IniText& ini)
{
    IniReadResult result;
    std::string bytes;
    result.Status = ReadFileCapped(path, MaxIniBytes + 1, bytes, &result.Reason);
    // Reading one byte past the cap tells a file of exactly MaxIniBytes apart from a larger one,
    // and the larger one is refused.
    if (result.Status == ReadStatus::Ok && bytes.size() > MaxIniBytes) {
        result.Status = ReadStatus::Failed;
        result.Reason = "larger than 16 MiB";
    }
    ini = result ? IniText(bytes) : IniText();
    return result;
}

bool WriteIniFile(const std::string& path, const IniText& ini) { return WriteFileAtomically(path, ini.Text()); }

}  // namespace mv
