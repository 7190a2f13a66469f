#include "platform/system/Application.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");

    // No test may touch the data of the person who runs it.
    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    const QApplication application(argc, argv);
    ostrel::Application::SetPersistentDataPath(home.filePath("data"));
    ostrel::Application::SetTemporaryCachePath(home.filePath("cache"));
    return RUN_ALL_TESTS();
}
