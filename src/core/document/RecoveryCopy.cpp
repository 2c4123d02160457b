// The recovery copy's content.

#include "core/document/RecoveryCopy.h"

#include <algorithm>
#include <charconv>

#include "core/document/DocumentOps.h"
#include "core/document/RecordLimits.h"

namespace mv {

namespace {

// The copy must start with exactly this line; any other first line is refused as another layout.
constexpr std::string_view Tag = "MV8273 recovery 1\n";
// Keeps a damaged length line from passing the exact-size test below with a huge value.
constexpr std::size_t MaxPathLength = 4096;

// Needs offset + RecordFileSize within bytes; ReadRecoveryCopy's exact-size check ensures this
// before either call.
DataFileRecord RecordAt(const std::string& bytes, std::size_t offset)
{
    RecordBytes raw{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), RecordFileSize, raw.begin());
    return DeserializeRecord(raw);
}

}  // namespace

std::string RecoveryCopyBytes(const Document& doc)
{
    std::string out(Tag);
    out += std::to_string(doc.DocumentPath.size());
    out += '\n';
    out += doc.DocumentPath;
    // The flag is one digit between two line ends, the three bytes the reader expects after the
    // path.
    out += doc.IsUntitled ? "\n1\n" : "\n0\n";
    const RecordBytes live = SerializeRecord(doc.Record);
    const RecordBytes saved = SerializeRecord(doc.SavedSnapshot);
    out.append(live.begin(), live.end());
    out.append(saved.begin(), saved.end());
    return out;
}

std::optional<Document> ReadRecoveryCopy(const std::string& bytes)
{
    if (bytes.compare(0, Tag.size(), Tag) != 0) return std::nullopt;
    std::size_t pos = Tag.size();
    const std::size_t lineEnd = bytes.find('\n', pos);
    if (lineEnd == std::string::npos) return std::nullopt;
    std::size_t pathLength = 0;
    // The number must fill the whole line: an empty line, "12x" or a leading space fails, and so
    // does a length of 0.
    const auto [end, ec] = std::from_chars(bytes.data() + pos, bytes.data() + lineEnd, pathLength);
    if (ec != std::errc() || end != bytes.data() + lineEnd || pathLength == 0 || pathLength > MaxPathLength)
        return std::nullopt;
    pos = lineEnd + 1;
    // path, "\n", flag, "\n", two records: exactly that much.
    if (bytes.size() != pos + pathLength + 3 + 2 * RecordFileSize) return std::nullopt;
    const std::string path = bytes.substr(pos, pathLength);
    pos += pathLength;
    if (bytes[pos] != '\n' || (bytes[pos + 1] != '0' && bytes[pos + 1] != '1') || bytes[pos + 2] != '\n')
        return std::nullopt;
    const bool untitled = bytes[pos + 1] == '1';
    pos += 3;
    const DataFileRecord live = RecordAt(bytes, pos);
    const DataFileRecord saved = RecordAt(bytes, pos + RecordFileSize);
    // Both records must pass the limits an opened file must pass, because the document walks their
    // tables.
    if (!RecordIndexesInRange(live) || !RecordIndexesInRange(saved)) return std::nullopt;

    Document doc;
    // Model, band and version follow the live record, as after opening it.
    doc.SavedSnapshot = live;
    // RestoreSnapshot reads SavedSnapshot, so the live record goes there first; the real saved
    // record then replaces it, so that IsDocumentModified compares against it.
    RestoreSnapshot(doc);
    doc.SavedSnapshot = saved;
    doc.DocumentPath = path;
    doc.IsUntitled = untitled;
    return doc;
}

}  // namespace mv
