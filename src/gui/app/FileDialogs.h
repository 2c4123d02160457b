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
    // A save dialog offering several file types (filters joined by ";;", the
    // first preselected); type receives the one the user chose. Without a
    // dialog of its own it is the save dialog with the first type.
    virtual QString GetSaveFileNameAndType(QWidget* parent, const QString& preset, const QString& filters,
                                           QString& type)
    {
        type = filters.section(QStringLiteral(";;"), 0, 0);
        return GetSaveFileName(parent, preset, filters);
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& preset, const QString& filter) override;
    QString GetSaveFileNameAndType(QWidget* parent, const QString& preset, const QString& filters,
                                   QString& type) override;
};

}  // namespace mv::gui
