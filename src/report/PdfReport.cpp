/*
 * Sets the report page to A4 portrait with 15 mm margins and writes the report as a PDF. The pages
 * are painted into an in-memory buffer, and only a successful drawing is handed to
 * WriteFileAtomically in one call.
 */
#include "report/PdfReport.h"

#include "core/base/FileIo.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>
#include <QFile>

#include "report/ReportPainter.h"

namespace mv::report {

void SetReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

int WriteReportPdf(const QString& path, const ReportContent& content, QString* error)
{
    // Drawn in memory, then written by the one writer: a failed write leaves the old file.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&file);
        // PaintReport lays out in points and scales by the device's logical DPI, so this
        // resolution sets the drawing's precision, not its layout.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("mv8273"));
        writer.setTitle(QString::fromStdString(content.Title));
        SetReportPage(writer);
        pages = PaintReport(writer, content);
    }  // the writer finishes the file when it goes
    // PaintReport answers 0 only when its painter cannot begin; nothing reaches the disk then.
    if (pages == 0) {
        if (error) *error = QStringLiteral("the report could not be drawn");
        return 0;
    }
    const QByteArray& bytes = file.data();
    std::string reason;
    if (!WriteFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), &reason)) {
        if (error) *error = QString::fromStdString(reason);
        return 0;
    }
    return pages;
}

}  // namespace mv::report
