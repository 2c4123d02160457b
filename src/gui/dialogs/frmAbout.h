#pragma once
// The Chinese About window, with the button that starts the host's
// system-information program.

#include <QDialog>

#include "gui/dialogs/SysInfo.h"

namespace mv::gui {

struct AppContext;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& ctx, QWidget* parent = nullptr, SystemInfoTool tool = SystemInfoTool());

    // cmdSysInfo: starts the system-information program, or says there is none.
    void StartSysInfo();

private:
    AppContext& ctx_;
    SystemInfoTool tool_;
};

}  // namespace mv::gui
