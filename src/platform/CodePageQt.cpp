#include "platform/CodePageQt.h"

#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace mv {

namespace {

QByteArray NameBytes(const std::string& name) { return QByteArray(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

CodePageQt::CodePageQt(std::string_view name) : name_(name)
{
    valid_ = QStringDecoder(NameBytes(name_).constData()).isValid() &&
             QStringEncoder(NameBytes(name_).constData()).isValid();
}

std::string CodePageQt::ToUtf8(std::string_view bytes) const
{
    if (!valid_) return Latin1CodePage().ToUtf8(bytes);
    // Stateless: a lead byte at the end yields a replacement character instead
    // of being held back for a next call that never comes.
    QStringDecoder decoder(NameBytes(name_).constData(), QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

std::string CodePageQt::FromUtf8(std::string_view text, bool singleByte) const
{
    if (!valid_) return Latin1CodePage().FromUtf8(text, singleByte);
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QByteArray name = NameBytes(name_);
    std::string out;
    // One character (one code point, a surrogate pair included) at a time, so
    // that a character the code page lacks is seen and replaced on its own.
    for (qsizetype i = 0; i < source.size();) {
        const qsizetype len = source.at(i).isHighSurrogate() && i + 1 < source.size() ? 2 : 1;
        // A fresh encoder each time: the error state of Qt's encoder is sticky.
        QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.encode(QStringView(source).mid(i, len));
        i += len;
        if (encoder.hasError() || bytes.isEmpty() || (singleByte && bytes.size() != 1))
            out.push_back('?');
        else
            out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return out;
}

std::string CodePageNameForLanguage(int systemLanguage)
{
    return systemLanguage == 2 ? ChineseCodePage : WesternCodePage;
}

std::string SystemCodePageName()
{
    const QLocale locale = QLocale::system();
    const bool chinese = locale.language() == QLocale::Chinese && locale.territory() == QLocale::China;
    return CodePageNameForLanguage(chinese ? 2 : 1);
}

std::unique_ptr<CodePage> MakeCodePage(std::string_view name)
{
    auto codePage = std::make_unique<CodePageQt>(name);
    if (!codePage->IsValid()) return nullptr;
    return codePage;
}

}  // namespace mv
