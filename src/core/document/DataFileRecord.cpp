/*
 * Converts a DataFileRecord to and from its fixed-size byte image, and cleans text fields read
 * from it. A Writer or a Reader is handed to VisitRecord, which calls it once per member in file
 * order. Each one advances its own position, moving integers low byte first and text fields as raw
 * bytes. The final position is asserted to equal RecordFileSize.
 */
#include "core/document/DataFileRecord.h"

#include <cassert>

#include "core/base/Trim.h"

namespace mv {

std::string CutText(std::string_view s)
{
    // Trailing spaces are trimmed before the NUL cut, so in "AB \0x" the space before the NUL
    // stays and the result is "AB ".
    std::string_view t = TrimEnd(s, " ");
    const std::size_t nul = t.find('\0');
    if (nul != std::string_view::npos) t = t.substr(0, nul);
    return std::string(t);
}

std::string TrimAtNul(std::string_view s)
{
    // The cut comes first and the trim second, so the same "AB \0x" gives "AB".
    const std::size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    return std::string(s.substr(0, end));
}

namespace {

struct Writer {
    RecordBytes& out;
    std::size_t pos = 0;

    void operator()(const std::int16_t& v)
    {
        const auto u = static_cast<std::uint16_t>(v);
        // Low byte first: -2 becomes 0xFFFE and is written as FE then FF.
        out[pos++] = static_cast<std::uint8_t>(u & 0xFF);
        out[pos++] = static_cast<std::uint8_t>(u >> 8);
    }
    void operator()(const std::int32_t& v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) out[pos++] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
    }
    template <std::size_t N>
    void operator()(const FixedText<N>& t)
    {
        for (auto b : t.Bytes) out[pos++] = b;
    }
};

struct Reader {
    const RecordBytes& in;
    std::size_t pos = 0;

    void operator()(std::int16_t& v)
    {
        // Bytes 34 12 read back as 0x1234.
        const auto u = static_cast<std::uint16_t>(in[pos] | (in[pos + 1] << 8));
        v = static_cast<std::int16_t>(u);
        pos += 2;
    }
    void operator()(std::int32_t& v)
    {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[pos + i]) << (8 * i);
        v = static_cast<std::int32_t>(u);
        pos += 4;
    }
    template <std::size_t N>
    void operator()(FixedText<N>& t)
    {
        for (auto& b : t.Bytes) b = in[pos++];
    }
};

}  // namespace

RecordBytes SerializeRecord(const DataFileRecord& record)
{
    RecordBytes out{};
    Writer w{out};
    VisitRecord(record, w);
    assert(w.pos == RecordFileSize);
    return out;
}

DataFileRecord DeserializeRecord(const RecordBytes& bytes)
{
    DataFileRecord r;
    Reader rd{bytes};
    VisitRecord(r, rd);
    assert(rd.pos == RecordFileSize);
    return r;
}

}  // namespace mv
