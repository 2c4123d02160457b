#pragma once
// Lays the report out on pages and paints it on any paged device: a printer,
// the print preview's printer or a PDF writer. Page 1 holds the title block
// and (when groups are chosen) the band picture; each group table starts a
// new page; the optional features, the local information and the message
// lines follow the last table. A row of a table or section never breaks across pages;
// a continued table repeats its heading and column titles; every page
// carries its number.

#include "core/report/ReportContent.h"

class QPagedPaintDevice;

namespace mv::report {

// Paints content on device, one device page after another; answers the
// number of pages (0 when the device cannot be painted on).
int PaintReport(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace mv::report
