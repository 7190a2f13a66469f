#include "app/EditorScene.h"
#include "editor/native/DesktopDevice.h"
#include "editor/native/NativeTools.h"
#include "foundation/tasks/AsyncTools.h"
#include "online/PublishItem.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "scenarios/ScenarioSaver.h"
#include "support/Figures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>

#include <fcntl.h>
#include <unistd.h>

namespace ostrel::editor {
namespace {

constexpr int scenarioCount = 1000;

void WriteListedFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

/// Each has a picture and a publication record, which is the most that a card reads.
void FillSaveRoot()
{
    QBuffer picture;
    Resources::LoadSprite("events/unflag").Texture().save(&picture, "PNG");
    for (int index = 1; index <= scenarioCount; ++index) {
        const auto scenario = Scenario::CreateNew(Format("scenario_{0}", index));
        scenario->meta.title = Format("Operation {0}", index);
        scenario->meta.description = "Hold the valley until the harvest is in, and keep the one road open.";
        scenario->meta.preview = "preview.png";
        scenario->meta.ticksLastSaved = Ticks::UtcNow();
        PublishItem record({}, QString::number(index), true, PublishItem::Visibility::Public, Ticks::UtcNow());

        WriteListedFile(scenario->path + "/meta.json", Json::Write(scenario->meta));
        WriteListedFile(scenario->path + "/publish.json", Json::Write(record));
        WriteListedFile(scenario->path + "/images/preview.png", picture.data());
    }
}

/// Drops the pages of every listed file from the cache, so that the next listing reads them from the disk, as the
/// first one after a restart does. Only written-back pages can go, so the first call writes them back.
void EvictSaveRoot(bool isFirst)
{
    for (QDirIterator file(ScenarioSaver::GetScenarioSaveRoot(), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0 || (isFirst && ::fdatasync(descriptor) != 0) ||
            ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED) != 0)
            qFatal("Cannot evict %s", qPrintable(path));
        ::close(descriptor);
    }
}

FIGURES(ScenarioList)
{
    Theme::Apply(*qApp);
    NativeTools::Install(std::make_shared<DesktopDevice>(QString()));
    const auto editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    FillSaveRoot();

    const auto showList = [&] {
        editor->GoLoadAndPublish();
        while (editor->left->CountTotalAttributes() != scenarioCount)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The pictures of the cards in view come from workers, and the frame counts once they are in.
        AsyncTools::WaitForWorkers();
        QCoreApplication::processEvents();
        editor->repaint();
    };
    const double listing = figures::MedianMilliseconds(15, showList);
    figures::AtMost("List of 1,000 scenarios on screen", listing, 150, "ms");

    std::vector<double> cold;
    for (int run = 0; run < 15; ++run) {
        EvictSaveRoot(run == 0);
        cold.push_back(figures::MedianMilliseconds(1, showList));
    }
    std::ranges::sort(cold);
    figures::AtMost("List of 1,000 scenarios on screen, none of their files cached", cold[cold.size() / 2], 150, "ms");
    QDir(ScenarioSaver::GetScenarioSaveRoot()).removeRecursively();
}

} // namespace
} // namespace ostrel::editor
