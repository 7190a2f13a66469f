/*
 * Starts the editor: reads the options, answers or refuses at once where it can, and otherwise
 * builds the window and runs the event loop.
 */
#include "app/EditorScene.h"
#include "app/LoadAhead.h"
#include "app/Options.h"
#include "platform/system/FreedMemory.h"
#include "ui/theme/Theme.h"

#include <QApplication>

#include <cstdio>

namespace {

using namespace ostrel;

int Refuse(const AbstractError& reason)
{
    std::fprintf(stderr, "scenario-creator: %s\nTry --help.\n", qPrintable(reason.GetLocalisedError()));
    return 2;
}

/// Needs no display, so --help works anywhere.
ErrorOr<editor::Options> ReadOptions(int argc, char** argv)
{
    // Gone again when this function returns, since Qt allows one application object at a time and
    // main makes its own.
    const QCoreApplication application(argc, argv);
    return editor::Options::Parse(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char** argv)
{
    ShareFewArenas();
    const ErrorOr<editor::Options> parsed = ReadOptions(argc, argv);
    if (parsed.HasError())
        return Refuse(parsed);
    const editor::Options& options = parsed.GetValue();
    // The comparison makes the exit code: 0 if the answer was written, 1 if not.
    if (!options.answer.isEmpty())
        return std::fputs(qPrintable(options.answer), stdout) < 0;

    // Every return from here on joins this thread, a refusal by Apply included.
    const std::jthread ahead = editor::LoadAhead();
    QApplication application(argc, argv);
    QApplication::setApplicationName("scenario-creator");
    QApplication::setDesktopFileName("scenario-creator");
    if (const Error error = options.Apply(); error.HasError())
        return Refuse(error);
    Theme::Apply(application);

    // Declared after the application, so that the widgets are destroyed before it.
    const auto window = editor::CreateEditorScene(options.layout, options.size);
    window->show();
    editor::LoadAfterFirstFrame(*window);
    return QApplication::exec();
}
