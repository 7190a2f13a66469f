/*
 * Builds the map files of one or more regions from the command line. Each recipe runs through
 * MakeRegion on a thread of its own, from reading and surveying to saving the data and then the
 * pictures. Errors travel back as values, and main prints them and sets the exit code.
 */
#include "MapData.h"
#include "Picture.h"
#include "foundation/logging/Log.h"
#include "platform/system/Console.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <future>

namespace ostrel::maps {
namespace {

constexpr QSize viewSize{1000, 400};
constexpr int pictureQuality = 86;

Error SavePicture(const QImage& picture, const QString& pathWithoutExtension)
{
    QImageWriter writer(pathWithoutExtension + ".jpg");
    writer.setQuality(pictureQuality);
    return writer.write(picture) ? Error::none : Error(writer.errorString());
}

Error SavePictures(const Recipe& recipe, const QImage& map, const QDir& folder)
{
    for (const View& view : recipe.views) {
        // A view gives only its width, and its height follows from the shape of `viewSize`. A
        // width of 50 cuts 480 by 192 pixels, which are then scaled up to 1000 by 400.
        const QRectF strip(QPointF(view.left, view.top) * pixelsPerUnit,
                           QSizeF(viewSize) * view.width * pixelsPerUnit / viewSize.width());
        const QImage cut = map.copy(strip.toRect()).scaledToWidth(viewSize.width(), Qt::SmoothTransformation);
        if (const Error error = SavePicture(cut, folder.filePath(view.name)); error.HasError())
            return error;
    }
    return SavePicture(map, folder.filePath(recipe.minimap));
}

Error SaveData(const MapScenarioData& map, const QDir& folder)
{
    QFile file(folder.filePath("data/" + map.name + ".map"));
    const QByteArray bytes = map.ToBytes();
    // Flushing brings out a failed write while it can still be reported; otherwise it would
    // surface only as the file closes. A short write counts as a failure too.
    const bool isWritten = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    return isWritten ? Error::none : Error(file.errorString());
}

Error MakeRegion(const QString& recipeFile, const QString& folder)
{
    const auto recipe = Recipe::Read(recipeFile);
    if (recipe.HasError())
        return recipe.Demote();

    // From here on the recipe is read through `land`, so that all stages work from the same one.
    const Land land(recipe.GetValue());
    const std::vector<District> districts = Survey(land);
    const auto data = MakeMapData(land.recipe.name + "_ScenarioData", districts);
    if (data.HasError())
        return data.Demote();
    // The data is saved before the map is painted, so a failure here skips the slow part.
    if (const Error error = SaveData(data.GetValue(), folder); error.HasError())
        return error;
    return SavePictures(land.recipe, PaintMap(land, districts), folder);
}

} // namespace
} // namespace ostrel::maps

int main(int argc, char** argv)
{
    using namespace ostrel;
    const QCoreApplication application(argc, argv);
    QStringList recipes = QCoreApplication::arguments().mid(1);
    // At least one recipe and the root. The last argument is taken off the list below, which
    // leaves only recipes.
    if (recipes.size() < 2) {
        Console::ErrorLine("Usage: make-maps RECIPE... RESOURCE_ROOT");
        return EXIT_FAILURE;
    }
    const QString folder = recipes.takeLast() + "/maps";
    // Made before the threads start, since saving a file does not create its folder.
    QDir().mkpath(folder + "/data");
    // The SVG reader's remarks on what it rounded are of no use here; failures come back as values.
    Log::SetLoggerSource([] { return Loggers(); });

    std::vector<std::future<Error>> results;
    // The async policy starts each region at once rather than when its result is asked for. The
    // arguments are copied into the call.
    for (const QString& recipe : recipes)
        results.push_back(std::async(std::launch::async, maps::MakeRegion, recipe, folder));

    int status = EXIT_SUCCESS;
    // Waits for the regions in the order of the arguments, so messages come out in that order and
    // one failure does not hide the next.
    for (qsizetype i = 0; i < recipes.size(); ++i)
        if (const Error error = results[i].get(); error.HasError()) {
            Console::ErrorLine(recipes[i] + ": " + error.GetLocalisedError());
            status = EXIT_FAILURE;
        }
    return status;
}
