#pragma once
// The print-selection dialog: which channel groups (two ranges of groups,
// each a start and an end group), the optional features, the local
// information and the message lines go into the report; then print it
// (through the system's print dialog), preview it, or save it as PDF.
// Captions follow the current language. Nothing in the document changes.

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "core/report/ReportContent.h"

class QCheckBox;
class QLineEdit;
class QPrinter;

namespace mv::gui {

struct AppContext;

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintList(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmPrintList() override;

    // The choices as a selection; nothing (after telling the user) when a
    // range box names no group.
    std::optional<ReportSelection> Selection();
    // The report of the live document for selection, in the current language.
    ReportContent Content(const ReportSelection& selection) const;
    QPrinter& Printer() { return *printer_; }

private:
    void SelectAll(bool checked);
    void PageSetup();
    void PrintReport();
    void PreviewReport();
    void SavePdf();

    AppContext& ctx_;
    std::array<QCheckBox*, 5> checks_{};
    std::array<QLineEdit*, 4> ranges_{};
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace mv::gui
