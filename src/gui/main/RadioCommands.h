#pragma once
// The main window's radio commands: Read from Radio, Write to Radio and the
// radio-information read, run as jobs of the radio link with the progress window.

#include <QObject>
#include <QPointer>

#include "dialogs/FrmProgress.h"

namespace mv::gui {

class frmMain;


class RadioCommands : public QObject {
    Q_OBJECT
public:
    explicit RadioCommands(frmMain& main);
    ~RadioCommands() override;

    void ReadFromRadio();
    // Makes the open editors commit their edit, then starts TimerWrite.
    void WriteToRadio();
    // TimerWrite's tick: the write question and the write job.
    void TimerWrite_Timer();
    // The radio-information read (no question, no progress window); FrmEMG follows.
    void StartRadioInfoRead();

    FrmProgress* Progress() const { return progress_; }
    bool JobRunning() const { return false; }
    // Before another program version takes over.
    void ClosePort() {}

private:
    frmMain& main_;
    QPointer<FrmProgress> progress_;
};

}  // namespace mv::gui
