#pragma once
// The main window's diagnostics: the trace of the last radio job (kept in memory,
// bounded), Help > Check Connection and Help > Save Diagnostic Report.

#include <QObject>

#include <string>

#include "platform/SerialTrace.h"

namespace mv::gui {

class frmMain;

class Diagnostics : public QObject {
    Q_OBJECT
public:
    explicit Diagnostics(frmMain& main);

    // The radio link writes here; each job begins it anew.
    SerialTrace& Trace() { return trace_; }
    const std::string& LastDoctorText() const { return lastDoctorText_; }

    // Help > Check Connection...
    void CheckConnection();
    // Help > Save Diagnostic Report...: asks for the file, then writes it.
    void SaveDiagnosticReport();
    // The report's text as it would be saved now.
    std::string ReportText();

private:
    frmMain& main_;
    SerialTrace trace_;
    std::string lastDoctorText_;
};

}  // namespace mv::gui
