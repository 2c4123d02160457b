#pragma once
// The host's system-information program, if it has one.

#include <QString>
#include <QStringList>

namespace mv::gui {

class SystemInfoTool {
public:
    // Looks for the candidate programs on PATH (or in searchPaths when given).
    explicit SystemInfoTool(QStringList candidates = DefaultCandidates(), QStringList searchPaths = {});

    // The program found, or an empty text when this host has none.
    QString Find() const;
    // Starts the program found as a window of its own; false when none was found
    // or it did not start.
    bool Start() const;

    static QStringList DefaultCandidates();

private:
    QStringList candidates_;
    QStringList searchPaths_;
};

}  // namespace mv::gui
