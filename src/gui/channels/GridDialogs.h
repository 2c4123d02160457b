#pragma once
// The small dialogs of the row commands: one column's value for many rows,
// and an operation on a whole group.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace mv::gui {

// A column (the switches, the tones, or the TX offset) and its value.
class SetColumnDialog : public QDialog {
    Q_OBJECT
public:
    SetColumnDialog(int languageIndex, QWidget* parent = nullptr);
    bool IsTxOffset() const;
    int FieldCode() const;   // 3..11
    int Position() const;    // list position of the value
    double Offset() const;   // MHz, when IsTxOffset

private:
    void ColumnChosen();
    void CheckOffset();
    int lang_;
    QComboBox* columns_ = nullptr;
    QComboBox* values_ = nullptr;
    QLineEdit* offset_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    class QPushButton* ok_ = nullptr;
};

// Copy to, move to, swap with another group, or clear the group shown.
class GroupsDialog : public QDialog {
    Q_OBJECT
public:
    GroupsDialog(int languageIndex, int group, QWidget* parent = nullptr);
    int Operation() const;   // 0 copy, 1 move, 2 swap, 3 clear
    int OtherGroup() const;  // 0..5

private:
    int group_;
    QComboBox* operations_ = nullptr;
    QComboBox* groups_ = nullptr;
};

}  // namespace mv::gui
