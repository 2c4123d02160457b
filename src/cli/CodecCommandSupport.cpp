#include "cli/CodecCommandSupport.h"

#include <algorithm>
#include <charconv>

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "platform/CodePageQt.h"

namespace mv::cli {

namespace {

bool TakesValue(std::string_view option) { return option == "-o" || option == "--ident" || option == "--codepage"; }

std::string DecimalText(std::size_t n)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<CodecOptions> ParseCodecOptions(const std::vector<std::string>& args,
                                              const std::vector<std::string_view>& allowed, std::string& error)
{
    CodecOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            o.Help = true;
            continue;
        }
        if (a.size() < 2 || a[0] != '-') {
            o.Positional.push_back(a);
            continue;
        }
        if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (!TakesValue(a)) {
            o.Json = true;  // the one flag without a value
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "-o") o.Output = value;
        else if (a == "--ident") o.Ident = value;
        else o.CodePage = value;
    }
    return o;
}

std::optional<RadioImage> ReadRadioImageFile(const std::string& path, std::string& error)
{
    const auto file = ReadWholeFile(path, RadioImageSize, error);
    if (!file) return std::nullopt;
    if (file->size() != RadioImageSize) {
        error = path + ": not a radio image of 8192 bytes";
        return std::nullopt;
    }
    RadioImage image{};
    std::copy(file->begin(), file->end(), image.begin());
    return image;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString().toStdString();
        return std::nullopt;
    }
    // Never more than one byte past what is acceptable.
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    if (bytes.size() > static_cast<qsizetype>(maxBytes)) {
        error = path + ": longer than " + DecimalText(maxBytes) + " bytes";
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

std::unique_ptr<CodePage> ChooseCodePage(const std::optional<std::string>& name, std::string& error)
{
    const std::string chosen = name ? *name : SystemCodePageName();
    auto codePage = MakeCodePage(chosen);
    if (!codePage) error = "unknown code page " + chosen;
    return codePage;
}

std::optional<std::string> ParseHexBytes(std::string_view hex, std::size_t count)
{
    std::string out;
    int high = -1;
    for (char c : hex) {
        if (c == ' ' || c == ':' || c == '-') continue;
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        if (high < 0) {
            high = d;
        } else {
            out.push_back(static_cast<char>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0 || out.size() != count) return std::nullopt;
    return out;
}

}  // namespace mv::cli
