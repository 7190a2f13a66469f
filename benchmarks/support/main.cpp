/*
 * Prepares a throwaway environment, runs the registered benchmarks and prints their figures. The
 * platform variable has to be set before QApplication is constructed, which is when Qt reads it.
 */
#include "platform/system/Application.h"
#include "platform/system/FreedMemory.h"
#include "support/Figures.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // As the editor starts.
    ostrel::ShareFewArenas();
    benchmark::Initialize(&argc, argv);
#ifdef OSTREL_BENCHMARK_ON_SCREEN
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qputenv("ALSOFT_DRIVERS", "null");
    QLoggingCategory::setFilterRules("*.info=false");

    // Declared before the application, so that the folder is removed only after the application is
    // gone.
    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    const QApplication application(argc, argv);
    ostrel::Application::SetPersistentDataPath(home.filePath("data"));
    ostrel::Application::SetTemporaryCachePath(home.filePath("cache"));

    benchmark::RunSpecifiedBenchmarks();
    ostrel::figures::Print();
}
