#pragma once
// --demo: a simulated radio on a pseudo-terminal, so the program can read from
// and write to "a radio" at once. The simulator is started without a shell and
// stopped with the program.

#include <QProcess>
#include <QString>

namespace mv::gui {

class DemoRadio {
public:
    DemoRadio() = default;
    ~DemoRadio();
    DemoRadio(const DemoRadio&) = delete;
    DemoRadio& operator=(const DemoRadio&) = delete;

    // Starts the simulator found in programDir at line speed and returns the
    // device path of its port; an empty text (and error set) when it did not start.
    QString Start(const QString& programDir, QString& error);
    void Stop();

private:
    QProcess process_;
};

}  // namespace mv::gui
