#pragma once
// The system code page for core's CodePage interface, through Qt's converters.
//
// Windows-1252 stands in for the ANSI code page of an English system and GBK
// for a Chinese one; both behave as on that system (0x80..0x9F of
// Windows-1252 included).

#include <memory>
#include <string>
#include <string_view>

#include <QByteArray>

#include "core/radio/CodePage.h"

namespace mv {

inline constexpr const char* WesternCodePage = "windows-1252";
inline constexpr const char* ChineseCodePage = "GBK";

class CodePageQt : public CodePage {
public:
    explicit CodePageQt(std::string_view name);
    // False when Qt has no converter of that name.
    bool IsValid() const { return valid_; }
    const std::string& Name() const { return name_; }

    std::string ToUtf8(std::string_view bytes) const override;
    // Characters the code page cannot hold become "?"; with singleByte so does
    // every character that takes more than one byte.
    std::string FromUtf8(std::string_view text, bool singleByte) const override;

private:
    std::string name_;
    bool valid_ = false;
};

// The code page of a system whose language is systemLanguage (2 Chinese, else English).
std::string CodePageNameForLanguage(int systemLanguage);
// The code page that suits this machine's locale.
std::string SystemCodePageName();
// The converter of that name; null when Qt does not know it.
std::unique_ptr<CodePage> MakeCodePage(std::string_view name);

}  // namespace mv
