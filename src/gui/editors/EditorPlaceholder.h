#pragma once
// An editor window without controls yet: it carries its name and caption so the
// main window can open, focus, list, cascade and close it like the real one.

#include <QWidget>

#include "editors/EditorWindow.h"

namespace mv::gui {

class EditorPlaceholder : public QWidget, public EditorWindow {
    Q_OBJECT
public:
    EditorPlaceholder(const QString& name, const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {480, 320}; }
};

}  // namespace mv::gui
