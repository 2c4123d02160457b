/*
 * Brings the program up in a fixed order. StartUp loads the version list, forces "." as the
 * decimal point, and reads mysetup.ini into ctx.Settings. It then resets the document from the
 * program's Init folder with today's date, and creates, loads and shows the main window.
 * InstalledPaths and LocaleLanguage supply the folders and system language these steps use.
 * ReadSettings also writes the port and language back through ctx.Store.
 */
#include "app/StartUp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <charconv>

#include "app/DecimalSeparator.h"
#include "app/QtText.h"
#include "app/SettingsStore.h"
#include "document/DocumentOps.h"
#include "main/frmMain.h"

namespace mv::gui {

namespace {

// Only the first 64 KiB of Version.ini is read; anything longer is cut there.
constexpr qint64 VersionListMaxSize = 64 * 1024;

std::string Decimal(int value)
{
    // Twelve characters hold any 32-bit int, up to ten digits and a minus sign.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

bool ReadInt(const QSettings& s, const char* key, int& out)
{
    bool ok = false;
    // Keys sit in the [language] section, and the value is trimmed, so " 3 " reads 3; a missing or
    // non-numeric value leaves out unchanged and returns false.
    const int v = s.value(QStringLiteral("language/") + QLatin1String(key)).toString().trimmed().toInt(&ok);
    if (ok) out = v;
    return ok;
}

}  // namespace

AppPaths InstalledPaths()
{
    AppPaths paths;
    paths.ProgramDir = QCoreApplication::applicationDirPath();
    QDir root(paths.ProgramDir);
    // When cdUp fails, as at the filesystem root, the program folder itself serves as the
    // installation root.
    paths.InstallationRoot = root.cdUp() ? root.absolutePath() : paths.ProgramDir;
    return paths;
}

int LocaleLanguage()
{
    const QLocale system = QLocale::system();
    // Only Chinese in China gives 2; every other system locale gives 1.
    return system.language() == QLocale::Chinese && system.territory() == QLocale::China ? 2 : 1;
}

void LoadVersionList(AppContext& ctx)
{
    QFile file(ctx.Paths.InstallationRoot + QStringLiteral("/Version.ini"));
    QByteArray text;
    // A file that cannot be opened leaves text empty, so an empty list text is loaded.
    if (file.open(QIODevice::ReadOnly)) text = file.read(VersionListMaxSize);
    ctx.Versions.LoadVersionListText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void ReadSettings(AppContext& ctx, int localeLanguage)
{
    AppSettings& s = ctx.Settings;
    s.LanguageIndex = s.SystemLanguage = s.PreviousLanguageIndex = localeLanguage;
    const QSettings file(ctx.Paths.InstallationRoot + QStringLiteral("/language/mysetup.ini"), QSettings::IniFormat);
    const QString firstRun = file.value(QStringLiteral("language/IsFirstRun")).toString().trimmed();
    // A missing value, "1", "true" in any case, or "-1" counts as a first run; "0" or anything
    // else does not.
    s.IsFirstRun = firstRun.isEmpty() || firstRun == QLatin1String("1") ||
                   firstRun.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || firstRun == QLatin1String("-1");
    int port = 1;
    ReadInt(file, "comPort", port);
    // For example, comPort=3 gives "COM3", and a missing or unreadable key keeps 1, giving "COM1".
    s.PortName = "COM" + Decimal(port);
    ReadInt(file, "Handshaking", s.HandshakeMode);
    ReadInt(file, "StopBit", s.StopBits);
    // On a first run the flag is written back as "0" through a fresh QSettings, because file is
    // const. The stored CurrentLanguage is then ignored, so the locale's language stands.
    if (s.IsFirstRun) {
        s.IsFirstRun = false;
        QSettings(ctx.Paths.InstallationRoot + QStringLiteral("/language/mysetup.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("language/IsFirstRun"), QStringLiteral("0"));
    } else {
        int language = s.LanguageIndex;
        // Only 1 or 2 is taken from the file; any other stored value keeps the locale's language.
        if (ReadInt(file, "CurrentLanguage", language) && (language == 1 || language == 2)) s.LanguageIndex = language;
    }
    // Requires ctx.Store; the values just read are written back at once.
    ctx.Store->WritePortSettings(s);
    ctx.Store->WriteCurrentLanguage(s.LanguageIndex);
    SetBandLimits(ctx.Doc);
}

std::unique_ptr<frmMain> StartUp(AppContext& ctx)
{
    LoadVersionList(ctx);
    ForceDecimalPoint();
    ReadSettings(ctx, LocaleLanguage());
    const std::string today = U(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    ResetDocument(ctx.Doc, U(ctx.Paths.ProgramDir + QStringLiteral("/Init")), today);
    auto main = std::make_unique<frmMain>(ctx);
    main->Load();
    main->show();
    return main;
}

}  // namespace mv::gui
