#pragma once
// The editor windows by name: OpenEditorWindow builds them from here.

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace mv::gui {

struct AppContext;
class frmMain;

// Names of the editor windows.
inline const QString NameChannelWindow = QStringLiteral("frmCommChInfo");
inline const QString NameOptFeatures = QStringLiteral("FrmOptFeatures");
inline const QString NameLocalInformation = QStringLiteral("FrmEmbMsg");

using EditorFactory = std::function<QWidget*(AppContext&, frmMain&)>;

class EditorRegistry {
public:
    // Registers the program's editor windows.
    EditorRegistry();
    void Register(const QString& name, EditorFactory factory) { factories_[name] = std::move(factory); }
    // A new window of that name, or null for an unknown name.
    QWidget* Create(const QString& name, AppContext& ctx, frmMain& main) const;

private:
    std::map<QString, EditorFactory> factories_;
};

}  // namespace mv::gui
