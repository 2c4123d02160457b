#pragma once
// Which groups of a data file an import takes: all of them, each into its own
// group, or one of them into a group the user chooses.

#include <optional>

#include <QDialog>

class QComboBox;

namespace mv::gui {

class FrmImportGroups : public QDialog {
    Q_OBJECT
public:
    // into: the group preselected for a single group (0..5).
    FrmImportGroups(int languageIndex, int into, QWidget* parent = nullptr);

    // The file's group to take; nothing: all of them.
    std::optional<int> FromGroup() const;
    int IntoGroup() const;

private:
    QComboBox* from_ = nullptr;
    QComboBox* into_ = nullptr;
};

}  // namespace mv::gui
