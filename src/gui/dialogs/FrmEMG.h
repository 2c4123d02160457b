#pragma once
// The radio's production and dealer information, shown modally after a
// radio-information read. A display only: every box and list is disabled and
// nothing is written back.

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace mv {
enum class InfoField;
}

namespace mv::gui {

struct AppContext;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(AppContext& ctx, QWidget* parent = nullptr);
    // Fills every box and list from the last radio information read; the
    // "Radio Type" list gets the program's model name as its only item.
    void ShowByData();

    // The box or list that shows a field; named "Text" or "Combo" followed by
    // the field's member name ("TextSerialNumber", "ComboRadioType").
    QWidget* FieldControl(InfoField field) const;
    QLabel* FieldLabel(InfoField field) const;

private:
    void AddFieldRow(QGridLayout* grid, int row, InfoField field, QWidget* parent);

    AppContext& ctx_;
};

}  // namespace mv::gui
