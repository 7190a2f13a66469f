#include "app/EditorScene.h"
#include "editor/native/DesktopDevice.h"
#include "editor/native/NativeTools.h"
#include "online/PublishItem.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "scenarios/ScenarioSaver.h"
#include "support/Figures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>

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

FIGURES(ScenarioList)
{
    Theme::Apply(*qApp);
    NativeTools::Install(std::make_shared<DesktopDevice>(QString()));
    const auto editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    FillSaveRoot();

    const double listing = figures::MedianMilliseconds(15, [&] {
        editor->GoLoadAndPublish();
        while (editor->left->CountTotalAttributes() != scenarioCount)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        editor->repaint();
    });
    figures::AtMost("List of 1,000 scenarios on screen", listing, 150, "ms");
    QDir(ScenarioSaver::GetScenarioSaveRoot()).removeRecursively();
}

} // namespace
} // namespace ostrel::editor
