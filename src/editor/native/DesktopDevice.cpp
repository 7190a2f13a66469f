/*
 * Does a desktop's share of the device's work: it picks pictures through Qt's file dialog, works
 * out the build number and starts the game as a separate process. Both pickers go through
 * OpenPictureDialog, which returns at once and calls back when the dialog finishes. Launching
 * ignores the package id and takes the program from GameIntent, which reads the command anew at
 * each call.
 */
#include "editor/native/DesktopDevice.h"

#include "foundation/localisation/Locale.h"
#include "platform/system/Application.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>

namespace ostrel::editor {
namespace {

constexpr QSize pictureDialogSize{860, 560};

/// The names get the room that the other columns do not need.
void FitColumns(QHeaderView& header)
{
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call for all sections, which would otherwise overwrite the mode of the
    // first column.
    header.setSectionResizeMode(0, QHeaderView::Stretch);
}

/// The dialog runs no event loop of its own, so nothing can change underneath its caller.
void OpenPictureDialog(QWidget& window, const QString& title, const QString& folder, QFileDialog::FileMode mode,
                       std::function<void(const QStringList&)> onAnswer)
{
    auto* dialog = new QFileDialog(&window, title, folder, Locale::Text("Image Files") + " (*.png *.jpg *.jpeg)");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(mode);
    dialog->resize(window.size().boundedTo(pictureDialogSize));
    // A desktop's own dialog has no widgets of ours.
    if (auto* header = dialog->findChild<QHeaderView*>())
        FitColumns(*header);
    // With the window as context the connection ends when the window is destroyed, so the callback
    // can't run for a window that is gone.
    QObject::connect(dialog, &QDialog::finished, &window, [dialog, onAnswer = std::move(onAnswer)](int result) {
        onAnswer(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

QString BuildNumber()
{
    const QVersionNumber version = QVersionNumber::fromString(Application::Version());
    // Minor and micro get two digits each: 2.3.4 becomes 20304, and 2.3 becomes 20300 because a
    // missing part counts as 0. A part of 100 or more would spill into the one before it.
    return QString::number(version.majorVersion() * 10'000 + version.minorVersion() * 100 + version.microVersion());
}

} // namespace

ErrorOr<QVariant> DesktopDevice::CallStatic(const QString& method, const QVariantList&)
{
    if (method == "GetBuild")
        return QVariant(BuildNumber());
    return Error(Format("No method is named {0}.", method));
}

void DesktopDevice::SelectImage(QWidget& window, const QString& prompt, std::function<void(const QString&)> onAnswer)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    OpenPictureDialog(window, prompt, QDir(pictures).exists() ? pictures : QDir::homePath(), QFileDialog::ExistingFile,
                      [onAnswer = std::move(onAnswer)](const QStringList& paths) {
                          // There is at most one path here. Cancelling gives an empty list, so the
                          // callback isn't called at all. If the size can't be read from the file,
                          // both numbers are -1.
                          for (const QString& path : paths) {
                              const QSize size = QImageReader(path).size();
                              onAnswer(Format("{0}||{1}||{2}", size.width(), size.height(), path));
                          }
                      });
}

void DesktopDevice::SelectImageFiles(QWidget& window, const QString& title, const QString& folder,
                                     std::function<void(const QStringList&)> onAnswer)
{
    OpenPictureDialog(window, title, folder, QFileDialog::ExistingFiles, std::move(onAnswer));
}

ErrorOr<QString> DesktopDevice::LaunchScenario(const QString&, const QString& archivePath)
{
    std::optional<LaunchIntent> intent = GameIntent();
    if (!intent) {
        const QString text = Locale::Text(
            "No game is set up. Start the Scenario Creator with --game-command to test in the game. The test archive is at:\n{0}",
            archivePath);
        // An option is typed as it stands, so a line must not break it at its hyphens.
        const QChar keep(0x2011);
        return QString(text).replace("--game-command", QString("%1%1game%1command").arg(keep));
    }

    // The archive goes last and as an argument of its own, so blanks in its path need no quotes.
    // The intent is a fresh copy, so archives don't pile up over several launches.
    intent->arguments.append(archivePath);
    if (const Error error = StartActivity(*intent); error.HasError())
        return error;
    return QString();
}

ErrorOr<std::optional<LaunchIntent>> DesktopDevice::GetLaunchIntentForPackage(const QString&)
{
    return GameIntent();
}

Error DesktopDevice::StartActivity(const LaunchIntent& intent)
{
    // Success means only that the process started. It runs on independently of the editor, and
    // nobody waits for its result.
    if (QProcess::startDetached(intent.program, intent.arguments))
        return Error::none;
    return Error(Locale::Text("The game could not be started: {0}", intent.program));
}

std::optional<LaunchIntent> DesktopDevice::GameIntent() const
{
    // A path with blanks in it needs no quotes.
    if (QFileInfo(gameCommand).isFile())
        return LaunchIntent{QFileInfo(gameCommand).absoluteFilePath(), {}};

    // The whole text was tried as a file first. If there is no such file, "play --test" becomes
    // the program play with the argument --test.
    const QStringList words = QProcess::splitCommand(gameCommand);
    // An empty or blank command has no words, which callers see as no game being set up.
    if (words.isEmpty())
        return std::nullopt;
    return LaunchIntent{words.first(), words.mid(1)};
}

} // namespace ostrel::editor
