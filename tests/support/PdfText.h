#pragma once
// The text of a PDF file, page by page, through pdftotext (poppler-utils).

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace mv::test {

inline bool HavePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// One entry per page (pdftotext ends each page with a form feed); empty when
// the file cannot be read. The text is NFKC-normalised: Qt's PDF writer names
// an ideograph that shares its glyph with a Kangxi radical (文, 日, 入, ...)
// by the radical's code point, which NFKC maps back.
inline QStringList PdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput())
                              .normalized(QString::NormalizationForm_KC)
                              .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace mv::test
