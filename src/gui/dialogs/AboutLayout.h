#pragma once
// The layout both About windows share: icon, title, version, description,
// disclaimer and a row of buttons.

#include <QString>

class QDialog;
class QPushButton;

namespace mv::gui {

struct AboutTexts {
    QString Caption;
    QString Title;
    QString Version;
    QString Description;
    QString Disclaimer;
};

// Builds the window's labels (lblTitle, lblVersion, lblDescription, lblDisclaimer,
// picIcon) and places the caller's buttons beside the disclaimer.
void BuildAboutWindow(QDialog& window, const AboutTexts& texts, std::initializer_list<QPushButton*> buttons);

// "7.0.1": major, minor and revision in decimal without leading zeros.
QString VersionNumberText();

}  // namespace mv::gui
