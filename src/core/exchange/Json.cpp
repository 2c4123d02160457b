/*
 * Parses JSON text into a JsonValue tree with a recursive-descent Parser. The Parser walks one
 * index through the text, counting lines at each newline in SkipSpace and asking TextColumn for
 * the column, so every value and the first error carry a position. Only the first failure is kept,
 * and every parsing method returns false up the stack once one occurs. The writer functions escape
 * strings for output, and BytesFromJsonString undoes JsonByteString by turning each code point up
 * to U+00FF back into one byte.
 */
#include "core/exchange/Json.h"

#include "core/base/NumberText.h"
#include "core/exchange/TextColumn.h"
#include "core/radio/CodePage.h"

namespace mv {

// A linear search in member order; when a name appears twice, the first member wins.
const JsonValue* JsonValue::Find(std::string_view name) const
{
    for (const auto& [key, value] : Members)
        if (key == name) return &value;
    return nullptr;
}

// Accepts only an optional minus and digits, so "4.0" and "1e3" give nothing while "-42" gives
// -42. The 18-digit limit keeps v * 10 + digit within long long.
std::optional<long long> JsonValue::Integer() const
{
    if (Kind != Type::Number) return std::nullopt;
    std::string_view t = Text;
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    if (t.empty() || t.size() > 18) return std::nullopt;
    long long v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

namespace {

class Parser {
public:
    // column_ is told where each line starts (NewLine) and turns the byte index into a column.
    explicit Parser(std::string_view text) : t_(text), column_(text) {}

    JsonParse Run()
    {
        JsonParse result;
        SkipSpace();
        JsonValue v;
        if (Value(v, 0)) {
            SkipSpace();
            // A value followed by anything but whitespace fails the whole parse.
            if (i_ < t_.size()) Fail("text after the end of the document");
        }
        // On error the result has no Value, only the position and the message.
        if (!error_.empty()) {
            result.Line = errLine_;
            result.Column = errColumn_;
            result.Message = error_;
            return result;
        }
        result.Value = std::move(v);
        return result;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
    int line_ = 1;
    TextColumn column_;
    std::string error_;
    int errLine_ = 0, errColumn_ = 0;

    int Column() { return column_.At(i_); }
    bool Fail(std::string message)
    {
        // Only the first failure is recorded; later calls keep its message and position.
        if (error_.empty()) {
            error_ = std::move(message);
            errLine_ = line_;
            errColumn_ = Column();
        }
        return false;
    }
    void SkipSpace()
    {
        // Only the four JSON whitespace characters are skipped. Strings cannot hold a raw newline,
        // so counting newlines here alone keeps line_ right.
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\r' || t_[i_] == '\n')) {
            if (t_[i_] == '\n') {
                ++line_;
                column_.NewLine(i_ + 1);
            }
            ++i_;
        }
    }
    bool Literal(std::string_view word)
    {
        // substr stops at the end of the text, so a cut-off word such as "tru" compares unequal
        // and fails.
        if (t_.substr(i_, word.size()) != word) return Fail("not a JSON value");
        i_ += word.size();
        return true;
    }

    bool Value(JsonValue& v, int depth)
    {
        // Depth grows by one per array or object entered, which keeps the recursion bounded on
        // deeply nested input.
        if (depth > 64) return Fail("nested too deeply");
        // The position is taken before reading, so it points at the value's first character.
        v.Line = line_;
        v.Column = Column();
        if (i_ >= t_.size()) return Fail("the document ends early");
        const char c = t_[i_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            v.Kind = JsonValue::Type::String;
            return String(v.Text);
        }
        if (c == 't') { v.Kind = JsonValue::Type::Bool; v.Bool = true; return Literal("true"); }
        if (c == 'f') { v.Kind = JsonValue::Type::Bool; return Literal("false"); }
        // A null leaves Kind at its default, Null.
        if (c == 'n') return Literal("null");
        if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
        return Fail("not a JSON value");
    }

    // Checks only the shape (optional minus, digits, optional fraction, optional exponent) and
    // keeps the text as written; no value is computed here, so converting it is left to readers
    // such as Integer.
    bool Number(JsonValue& v)
    {
        const std::size_t start = i_;
        if (t_[i_] == '-') ++i_;
        const auto digits = [&] {
            const std::size_t from = i_;
            while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
            return i_ > from;
        };
        if (!digits()) return Fail("not a number");
        if (i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            if (!digits()) return Fail("not a number");
        }
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
            if (!digits()) return Fail("not a number");
        }
        v.Kind = JsonValue::Type::Number;
        v.Text = std::string(t_.substr(start, i_ - start));
        return true;
    }

    bool Hex4(unsigned& out)
    {
        if (i_ + 4 > t_.size()) return Fail("a \\u escape needs four hexadecimal digits");
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = t_[i_++];
            // Example: "00e9" gives 0xE9 after four shifts.
            out <<= 4;
            if (h >= '0' && h <= '9') out |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') out |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') out |= static_cast<unsigned>(h - 'A' + 10);
            else return Fail("a \\u escape needs four hexadecimal digits");
        }
        return true;
    }

    bool String(std::string& out)
    {
        // Called with i_ on the opening quote; returns with i_ past the closing one.
        ++i_;  // opening quote
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == '"') {
                ++i_;
                return true;
            }
            // Raw bytes 0x00 to 0x1F are refused; bytes from 0x80 are copied unchanged, so UTF-8
            // text stays as it is.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character inside a string");
            if (c != '\\') {
                out.push_back(c);
                ++i_;
                continue;
            }
            ++i_;
            // A backslash as the last character falls through to the "not closed" failure below.
            if (i_ >= t_.size()) break;
            const char e = t_[i_++];
            switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                unsigned cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF && t_.substr(i_, 2) == "\\u") {
                    i_ += 2;
                    unsigned low = 0;
                    if (!Hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return Fail("a broken surrogate pair");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    return Fail("a broken surrogate pair");
                }
                AppendUtf8(out, static_cast<char32_t>(cp));
                break;
            }
            default:
                // Steps back so the error column points at the escape letter.
                --i_;
                return Fail("an unknown escape in a string");
            }
        }
        return Fail("the string is not closed");
    }

    bool Array(JsonValue& v, int depth)
    {
        v.Kind = JsonValue::Type::Array;
        ++i_;
        SkipSpace();
        // An empty array is handled before the loop. A trailing comma, as in [1,], still fails
        // because Value then sees ']'.
        if (i_ < t_.size() && t_[i_] == ']') {
            ++i_;
            return true;
        }
        while (true) {
            SkipSpace();
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            v.Items.push_back(std::move(item));
            SkipSpace();
            if (i_ < t_.size() && t_[i_] == ',') { ++i_; continue; }
            if (i_ < t_.size() && t_[i_] == ']') { ++i_; return true; }
            return Fail("expected , or ] in an array");
        }
    }

    bool Object(JsonValue& v, int depth)
    {
        v.Kind = JsonValue::Type::Object;
        ++i_;
        SkipSpace();
        if (i_ < t_.size() && t_[i_] == '}') {
            ++i_;
            return true;
        }
        while (true) {
            SkipSpace();
            // Member names must be strings; they are kept as written, repeats included.
            if (i_ >= t_.size() || t_[i_] != '"') return Fail("expected a member name in quotes");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (i_ >= t_.size() || t_[i_] != ':') return Fail("expected : after a member name");
            ++i_;
            SkipSpace();
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            v.Members.emplace_back(std::move(key), std::move(item));
            SkipSpace();
            if (i_ < t_.size() && t_[i_] == ',') { ++i_; continue; }
            if (i_ < t_.size() && t_[i_] == '}') { ++i_; return true; }
            return Fail("expected , or } in an object");
        }
    }
};

constexpr char Hex[] = "0123456789abcdef";

void Escape(std::string& s, unsigned char b)
{
    s += "\\u00";
    s += Hex[b >> 4];
    s += Hex[b & 0x0F];
}

}  // namespace

JsonParse ParseJson(std::string_view text) { return Parser(text).Run(); }

// Only the quote, the backslash, control bytes and DEL are escaped; bytes from 0x80 are copied, so
// UTF-8 stays UTF-8.
std::string JsonString(std::string_view utf8)
{
    std::string s = "\"";
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"') s += "\\\"";
        else if (b == '\\') s += "\\\\";
        else if (b < 0x20 || b == 0x7F) Escape(s, b);
        else s.push_back(ch);
    }
    return s + "\"";
}

std::string JsonByteString(std::string_view bytes)
{
    std::string s = "\"";
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"') s += "\\\"";
        else if (b == '\\') s += "\\\\";
        else if (b < 0x20 || b >= 0x7F) Escape(s, b);
        else s.push_back(ch);
    }
    return s + "\"";
}

std::optional<std::string> BytesFromJsonString(std::string_view utf8)
{
    std::string bytes;
    for (const char32_t cp : Utf8CodePoints(utf8)) {
        if (cp > 0xFF) return std::nullopt;
        bytes.push_back(static_cast<char>(cp));
    }
    return bytes;
}

}  // namespace mv
