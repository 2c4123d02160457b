/*
 * Implements FileDialogs with modal QFileDialog objects run by exec. Open dialogs accept only
 * existing files, and save dialogs accept any name. Each method returns the first selected file,
 * or an empty text when the dialog is rejected or nothing is selected. The plain variants pass an
 * empty DialogPlace, so Qt chooses the title and folder. The AndType variants also hand back the
 * chosen name filter.
 */
#include "gui/app/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace mv::gui {

QString QtFileDialogs::GetOpenFileName(QWidget* parent, const QString& filter)
{
    return GetOpenFileNameAt(parent, filter, {});
}

QString QtFileDialogs::GetOpenFileNameAt(QWidget* parent, const QString& filter, const DialogPlace& place)
{
    QFileDialog dialog(parent, place.Title, place.Folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A rejected dialog and an empty selection both count as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& preset, const QString& filter)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix the filter names ("PDF files (*.pdf)"), data files otherwise.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // For "PDF files (*.pdf)" the capture is "pdf", so a typed "report" becomes "report.pdf"; only
    // the first "*.x" in the filter counts, and a filter without one gives "dat".
    dialog.setDefaultSuffix(suffix.hasMatch() ? suffix.captured(1) : QStringLiteral("dat"));
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::GetSaveFileNameAndType(QWidget* parent, const QString& preset, const QString& filters,
                                              QString& type)
{
    return GetSaveFileNameAndTypeAt(parent, preset, filters, type, {});
}

QString QtFileDialogs::GetSaveFileNameAndTypeAt(QWidget* parent, const QString& preset, const QString& filters,
                                                QString& type, const DialogPlace& place)
{
    QFileDialog dialog(parent, place.Title, place.Folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // This suffix is csv whichever type the user picks.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Type is written only on acceptance; after a cancel it keeps what the caller passed.
    type = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

}  // namespace mv::gui
