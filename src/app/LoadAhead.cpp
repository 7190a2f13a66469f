#include "app/LoadAhead.h"

#include "foundation/io/ZipManager.h"
#include "foundation/settings/CryptFile.h"
#include "platform/http/HttpLibrary.h"
#include "platform/resources/Resources.h"
#include "platform/system/HandOver.h"

#include <QEvent>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <fontconfig/fontconfig.h>

namespace ostrel::editor {
namespace {

/// Waits for the window to be exposed, which Qt answers by drawing and sending its first frame before the next event.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    LoadLater();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void LoadLater()
    {
        HandOver::Start(*QThreadPool::globalInstance(), [] {
            std::ignore = HttpLibrary::Load();
            ZipManager::LoadLibrary();
        });
    }
};

} // namespace

std::jthread LoadAhead()
{
    return std::jthread([] {
        // First, while the main thread has not begun to load Qt's plugins, which would wait for the dynamic loader.
        CryptFile::LoadCipher();
        // Qt's font database starts with fontconfig's, which reads every configuration file and font cache.
        FcInit();
        Resources::ReadIndex();
    });
}

void LoadAfterFirstFrame(QWidget& window)
{
    // Parented to the window's surface, which showing the window has made.
    new FirstFrame(*window.windowHandle());
}

} // namespace ostrel::editor
