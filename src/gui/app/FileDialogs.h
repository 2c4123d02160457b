#pragma once
// The open and save dialogs (dlgCommonDialog). Tests script the chosen file.

#include <QString>

class QWidget;

namespace mv::gui {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or an empty text when the user cancels. filter is Qt's
    // form ("Data File (*.dat)").
    virtual QString GetOpenFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& preset, const QString& filter) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& preset, const QString& filter) override;
};

}  // namespace mv::gui
