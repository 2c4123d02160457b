#pragma once
// The report as a PDF file.

#include <QString>

#include "core/report/ReportContent.h"

class QPagedPaintDevice;

namespace mv::report {

// The paper a report starts with: A4 portrait, 15 mm margins.
void SetReportPage(QPagedPaintDevice& device);

// Writes content to path (written beside, then put in place, so a failed
// write leaves any earlier file as it was). Answers the number of pages, or 0
// with *error set.
int WriteReportPdf(const QString& path, const ReportContent& content, QString* error);

}  // namespace mv::report
