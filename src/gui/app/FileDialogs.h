#pragma once
// The open and save dialogs (dlgCommonDialog). Tests script the chosen file.

#include <QString>

class QWidget;

namespace mv::gui {

// A dialog of a command: titled by the command, opened in a folder (empty: the
// dialog's own choice).
struct DialogPlace {
    QString Title;
    QString Folder;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The dialogs of a command such as File > Import Channels...: as the ones
    // below, with the command's title, starting in place.Folder. Without a
    // dialog of their own they are the plain ones.
    virtual QString GetOpenFileNameAt(QWidget* parent, const QString& filter, const DialogPlace& /*place*/)
    {
        return GetOpenFileName(parent, filter);
    }
    virtual QString GetSaveFileNameAndTypeAt(QWidget* parent, const QString& preset, const QString& filters,
                                             QString& type, const DialogPlace& /*place*/)
    {
        return GetSaveFileNameAndType(parent, preset, filters, type);
    }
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
    QString GetOpenFileNameAt(QWidget* parent, const QString& filter, const DialogPlace& place) override;
    QString GetSaveFileNameAndTypeAt(QWidget* parent, const QString& preset, const QString& filters, QString& type,
                                     const DialogPlace& place) override;
};

}  // namespace mv::gui
