/*
 * Turns the command line and the environment into checked Options, and then passes them on to the
 * libraries. Parse only reads and checks, so a refused command line leaves the libraries' settings
 * as they were. Apply changes state that the whole program shares, and has to run before the
 * editor window is made, because the controller reads the account address in its constructor.
 */
#include "app/Options.h"

#include "editor/native/DesktopDevice.h"
#include "editor/native/NativeTools.h"
#include "online/ServiceAddresses.h"
#include "platform/http/Http.h"
#include "platform/system/Application.h"
#include "platform/text/Format.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ostrel::editor {
namespace {

// The defaults of the layout and the size stand here; parser.value returns them for an option that
// was not given, and ValueOf hands them on as the last resort. The other options yield an empty
// text instead, which Apply takes as nothing to set.
const QList<QCommandLineOption>& Declared()
{
    static const QList<QCommandLineOption> options{
        {"data-dir", "Keep scenarios and settings in DIR.", "DIR"},
        {"layout", "mobile, the default and the complete one, or desktop.", "LAYOUT", "mobile"},
        {"size", "The size of the window; 1280x720 unless given.", "WxH", "1280x720"},
        {"game-command", "Start PROGRAM to test a scenario; it is given the archive's path.", "PROGRAM"},
        {"account-url", "The base address of the account service.", "URL"},
        {"scenario-url", "The base address of the scenario service.", "URL"},
        {"ca-file", "Trust the certificate in this file too.", "PEM"},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    };
    return options;
}

/// From the command line, else from the environment, else the default.
QString ValueOf(const QCommandLineParser& parser, const char* option)
{
    // A default does not count as set, so it cannot hide the environment variable.
    if (parser.isSet(option))
        return parser.value(option);
    // The option data-dir becomes DATA_DIR here; the prefix shown in the help text is not added in
    // this function.
    return Application::Setting(QByteArray(option).toUpper().replace('-', '_'), parser.value(option));
}

// Each side has two to four digits and no leading zero, thus 10 to 9999: 1280x720 passes, while
// 5x720, 0720x1280 and 1280X720 give nothing.
std::optional<QSize> ParseSize(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression("^([1-9]\\d{1,3})x([1-9]\\d{1,3})$").match(text);
    return match.hasMatch() ? std::optional(QSize(match.captured(1).toInt(), match.captured(2).toInt())) : std::nullopt;
}

} // namespace

ErrorOr<Options> Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Builds, tests and publishes scenarios for Brask Inc.\n"
        "Each option is also an environment variable: --data-dir is SCENARIO_CREATOR_DATA_DIR.");
    parser.addOptions(Declared());
    // Unlike process(), parse() does not end the program on a mistake, so the caller decides how
    // to report it.
    if (!parser.parse(arguments))
        return Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Error(Format("Unexpected argument '{0}'.", parser.positionalArguments().first()));
    // Help and version are answered before the values are checked, so --layout foo --help still
    // shows the help. The other fields keep their defaults, so a caller looks at the answer first.
    if (parser.isSet("help"))
        return Options{.answer = parser.helpText()};
    if (parser.isSet("version"))
        return Options{.answer = Format("Brask Inc. Scenario Creator {0}\n", Application::Version())};

    const QString layout = ValueOf(parser, "layout");
    // Values from the environment pass through the same check, and case counts: Mobile is refused.
    if (layout != "mobile" && layout != "desktop")
        return Error(Format("The layout is 'mobile' or 'desktop', not '{0}'.", layout));
    const std::optional<QSize> size = ParseSize(ValueOf(parser, "size"));
    if (!size)
        return Error(Format("A size reads like '1280x720', not '{0}'.", ValueOf(parser, "size")));

    return Options{.dataDir = ValueOf(parser, "data-dir"),
                   .layout = layout == "mobile" ? EditorLayout::Mobile : EditorLayout::Desktop,
                   .size = *size,
                   .gameCommand = ValueOf(parser, "game-command"),
                   .accountUrl = ValueOf(parser, "account-url"),
                   .scenarioUrl = ValueOf(parser, "scenario-url"),
                   .caFile = ValueOf(parser, "ca-file")};
}

Error Options::Apply() const
{
    // Checked before anything is set, so that a refusal leaves no setting half applied.
    if (!caFile.isEmpty() && !QFileInfo(caFile).isReadable())
        return Error(Format("The certificate file '{0}' cannot be read.", caFile));

    if (!dataDir.isEmpty()) {
        Application::SetPersistentDataPath(dataDir);
        // The cache moves along with the data: a folder /x gives /x/cache.
        Application::SetTemporaryCachePath(QDir(dataDir).filePath("cache"));
    }
    if (!accountUrl.isEmpty())
        server::ServiceAddresses::SetAccount(accountUrl);
    if (!scenarioUrl.isEmpty())
        server::ServiceAddresses::SetScenarios(scenarioUrl);
    if (!caFile.isEmpty())
        Http::SetCaFile(caFile);
    NativeTools::Install(std::make_shared<DesktopDevice>(gameCommand));
    return Error::none;
}

} // namespace ostrel::editor
