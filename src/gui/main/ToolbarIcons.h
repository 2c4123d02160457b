#pragma once
// The program's toolbar and tree icons, drawn here rather than shipped as files.

#include <QIcon>

namespace mv::gui {

enum class IconKind { New, Open, Save, Print, Read, Comm, Write, Help, ClosePane, Radio, Channels, Features, LocalInfo, RadioInfo };

QIcon DrawIcon(IconKind kind, int size);

}  // namespace mv::gui
