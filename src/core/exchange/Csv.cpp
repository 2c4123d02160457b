/*
 * Splits CSV text into rows of cells and writes one row back as CSV. ReadCsv walks the bytes once
 * with a single index, ending a cell at a comma and a row at CR, LF or CRLF, and it keeps the line
 * count right across line breaks inside quotes. Quoting faults become problems, and a quote that
 * is never closed ends the read. Each finished cell is marked by IsUtf8, which steps through the
 * text one sequence at a time with Utf8SequenceLength. WriteCsvRow quotes only the cells that need
 * it.
 */
#include "core/exchange/Csv.h"

#include "core/text/ImportTexts.h"

namespace mv {

namespace {

// The length of the UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    unsigned min = 0;
    // An ASCII byte is a whole sequence by itself.
    if (b < 0x80) return 1;
    // Lead bytes C0 and C1 could only begin overlong two-byte forms, and F5..FF would pass
    // U+10FFFF, so they are refused here; min is the smallest code point each length may carry.
    if (b >= 0xC2 && b <= 0xDF) { n = 2; min = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; min = 0x10000; }
    else return 0;
    // A sequence cut short by the end of the text does not count as UTF-8.
    if (i + n > text.size()) return 0;
    // Keep only the payload bits of the lead byte: for n = 3 the mask is 0xFF >> 4 = 0x0F.
    unsigned cp = b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and the
    // UTF-16 surrogate range.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        // Any byte that does not start a valid sequence makes the whole text fail; an empty text
        // passes.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

CsvTable ReadCsv(std::string_view text, int languageIndex)
{
    CsvTable table;
    // A UTF-8 byte order mark is dropped only at the very start of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const auto problem = [&](int line, int cell, const TextTable& message) {
        table.Problems.push_back({line, cell, message.In(languageIndex)});
    };

    // Commas, quotes and line ends are ASCII: bytes of another code page never
    // look like them, so the cells are found before their text is judged.
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row;
        row.Line = line;
        bool rowEnded = false;
        while (!rowEnded) {
            CsvCell cell;
            cell.Column = static_cast<int>(row.Cells.size()) + 1;
            // A cell counts as quoted only when a quote is its first byte; a quote later in the
            // cell is kept as text and reported as stray.
            if (i < text.size() && text[i] == '"') {
                const int openLine = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i];
                    if (c == '"') {
                        // Inside quotes a doubled quote stands for one quote character.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell.Text.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    cell.Text.push_back(c);
                    ++i;
                    // Line breaks inside quotes still advance the line, so later problems and rows
                    // give the right line.
                    if (c == '\n') ++line;
                }
                if (!closed) {
                    problem(openLine, cell.Column, texts::ImpQuoteNotClosed);
                    // The rows read before this point are kept; nothing after the open quote is
                    // read.
                    return table;
                }
                // After the closing quote only a comma or a line end may follow.
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    problem(line, cell.Column, texts::ImpTextAfterQuote);
                    // Resynchronise at the end of the cell.
                    while (i < text.size() && text[i] != ',' && text[i] != '\n') ++i;
                }
            } else {
                bool strayQuote = false;
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    strayQuote = strayQuote || text[i] == '"';
                    cell.Text.push_back(text[i]);
                    ++i;
                }
                if (strayQuote) problem(line, cell.Column, texts::ImpStrayQuote);
            }
            // A cell that is not UTF-8 is kept and only marked; the read goes on.
            cell.Utf8 = IsUtf8(cell.Text);
            row.Cells.push_back(std::move(cell));
            // A comma right before the end of the text still adds a last empty cell.
            if (i >= text.size()) {
                rowEnded = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                // CRLF, a lone CR and a lone LF each end exactly one row.
                if (text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                rowEnded = true;
            }
        }
        // A line with nothing on it, or only "", gives one empty cell, and that row is dropped.
        const bool blank = row.Cells.size() == 1 && row.Cells.front().Text.empty();
        if (!blank) table.Rows.push_back(std::move(row));
    }
    return table;
}

std::string WriteCsvRow(const std::vector<std::string>& cells)
{
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k) out.push_back(',');
        const std::string& c = cells[k];
        const bool quote = c.find_first_of(",\"\r\n") != std::string::npos ||
                           (!c.empty() && (c.front() == ' ' || c.back() == ' '));
        if (!quote) {
            out += c;
            continue;
        }
        out.push_back('"');
        for (const char ch : c) {
            // Each quote is doubled, so a"b is written as "a""b".
            if (ch == '"') out.push_back('"');
            out.push_back(ch);
        }
        out.push_back('"');
    }
    out += "\r\n";
    return out;
}

}  // namespace mv
