#include "app/SettingsStore.h"

#include <QSettings>

#include <memory>

#include "app/QtText.h"

namespace mv::gui {

namespace {

constexpr const char* PlacementOrganisation = "MV8273";
constexpr const char* PlacementApplication = "mv8273";

std::unique_ptr<QSettings> OpenPlacement(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QString::fromLatin1(PlacementOrganisation),
                                           QString::fromLatin1(PlacementApplication));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

int ReadInt(QSettings& s, const char* key, int fallback)
{
    bool ok = false;
    const int v = s.value(QString::fromLatin1(key)).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

}  // namespace

IniSettingsStore::IniSettingsStore(QString settingsFile, QString placementFile)
    : settingsFile_(std::move(settingsFile)), placementFile_(std::move(placementFile))
{
}

void IniSettingsStore::WriteCurrentLanguage(int languageIndex)
{
    QSettings s(settingsFile_, QSettings::IniFormat);
    s.setValue(QStringLiteral("language/CurrentLanguage"), QString::number(languageIndex));
    s.sync();
}

void IniSettingsStore::WritePortSettings(const AppSettings& settings)
{
    QSettings s(settingsFile_, QSettings::IniFormat);
    QString port = Q(settings.PortName);
    if (port.startsWith(QStringLiteral("COM"))) port = port.mid(3);
    s.setValue(QStringLiteral("language/comPort"), port);
    s.setValue(QStringLiteral("language/Handshaking"), QString::number(settings.HandshakeMode));
    s.setValue(QStringLiteral("language/StopBit"), QString::number(settings.StopBits));
    s.sync();
}

Placement IniSettingsStore::ReadPlacement()
{
    auto s = OpenPlacement(placementFile_);
    s->beginGroup(QStringLiteral("Settings"));
    Placement p;
    p.Left = ReadInt(*s, "MainLeft", p.Left);
    p.Top = ReadInt(*s, "MainTop", p.Top);
    p.Width = ReadInt(*s, "MainWidth", p.Width);
    p.Height = ReadInt(*s, "MainHeight", p.Height);
    return p;
}

void IniSettingsStore::WritePlacement(const Placement& p)
{
    auto s = OpenPlacement(placementFile_);
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("MainLeft"), QString::number(p.Left));
    s->setValue(QStringLiteral("MainTop"), QString::number(p.Top));
    s->setValue(QStringLiteral("MainWidth"), QString::number(p.Width));
    s->setValue(QStringLiteral("MainHeight"), QString::number(p.Height));
    s->endGroup();
    s->sync();
}

}  // namespace mv::gui
