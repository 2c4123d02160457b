#pragma once
// What the diagnostic report says about this system, and the report's saving.

#include <string>

#include "core/diag/DiagnosticReport.h"

namespace mv {

// Distribution (/etc/os-release), kernel and Qt version into the report's inputs.
void AddSystemFacts(DiagnosticReportInputs& inputs);

}  // namespace mv
