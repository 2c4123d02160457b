#include "report/PdfReport.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/ReportPainter.h"

namespace mv::report {

void SetReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

int WriteReportPdf(const QString& path, const ReportContent& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return 0;
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("mv8273"));
        writer.setTitle(QString::fromStdString(content.Title));
        SetReportPage(writer);
        pages = PaintReport(writer, content);
    }  // the writer finishes the file when it goes
    if (pages == 0) {
        file.cancelWriting();
        if (error) *error = QStringLiteral("the report could not be drawn");
        return 0;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return 0;
    }
    return pages;
}

}  // namespace mv::report
