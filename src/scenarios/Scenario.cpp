/*
 * Ties a scenario's sections to its folder and to the image names in it. The constructor works out
 * `path` from the meta record, and the image, checksum and temporary-copy methods build on one or
 * the other. Loading, saving and the search through records reach the sections by way of
 * GetAllVariables, so its order is theirs too. The static functions at the end name the resources
 * of built-in scenarios and need no instance.
 */
#include "scenarios/Scenario.h"

#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "scenarios/ScenarioSaver.h"

#include <QDir>
#include <QMessageAuthenticationCode>
#include <QStringDecoder>

namespace ostrel {
namespace {

/// A full path on the right replaces the left side.
QString Join(const QString& left, const QString& right)
{
    // QDir takes an empty path for the working directory, so without this case "" and "meta" would
    // give "./meta".
    return left.isEmpty() ? right : QDir(left).filePath(right);
}

QString FolderOf(const MetaVariables& meta, const QString& root)
{
    // An official scenario is found by its UniqueDir alone, so no root goes before it. Otherwise
    // "/saves" and "my_war" give "/saves/my_war".
    if (meta.officialScenario != MetaVariables::OfficialScenario::None)
        return meta.UniqueDir();
    return Join(root.isEmpty() ? ScenarioSaver::GetScenarioSaveRoot() : root, meta.UniqueDir());
}

QString InternalFilesFolder()
{
    const QString folder = Application::TemporaryCachePath();
    if (folder.isEmpty()) {
        Log::Debug("Using fallback path");
        return "/data/data/*** YOUR PACKAGE NAME ***/files";
    }
    Log::Debug("Got internal path: {0}", folder);
    return folder;
}

} // namespace

std::shared_ptr<Scenario> Scenario::CreateNew(const QString& uniqueDir, const QString& root)
{
    auto scenario = std::make_shared<Scenario>(MetaVariables(uniqueDir), root);
    // The constructor has already set `path`, so initial values given to the meta record here do
    // not affect the folder.
    for (ScenarioVariables* section : scenario->GetAllVariables(Sections::WithMeta))
        section->AssignInitialValues();
    return scenario;
}

// The parameter has been moved from by the time `path` is set, hence `this->meta`. This relies on
// `meta` being declared before `path`, as members are initialised in order of declaration.
Scenario::Scenario(MetaVariables meta, const QString& root) : meta(std::move(meta)), path(FolderOf(this->meta, root)) {}

std::vector<ScenarioVariables*> Scenario::GetAllVariables(Sections sections)
{
    std::vector<ScenarioVariables*> all{&overview, &military, &region, &civilian, &zone, &initiative, &insurgent};
    if (sections == Sections::WithMeta)
        all.push_back(&meta);
    return all;
}

std::vector<RecordRef> Scenario::GetAllRecords()
{
    std::vector<RecordRef> records;
    for (ScenarioVariables* section : GetAllVariables(Sections::WithMeta)) {
        records.push_back(section->AsRecord());
        std::ranges::move(section->GetSubVariables(), std::back_inserter(records));
    }
    return records;
}

QString Scenario::GetImagesDirectory() const
{
    return Join(path, ImagesFolderName);
}

QString Scenario::GetTemporarySaveDirectoryAndroid() const
{
    // A loaded scenario is named by its full path, and the copy must never land in the folder it was loaded from.
    QString name = QFileInfo(QDir::cleanPath(meta.UniqueDir())).fileName();
    // An empty name would give the shared "scenarios" folder itself, and ".." the one above it.
    if (name.isEmpty() || name == "." || name == "..")
        name = "scenario";
    return Join(Join(InternalFilesFolder(), "scenarios"), name);
}

bool Scenario::IsCustomImage(const QString& resource)
{
    return std::ranges::any_of(std::array{u".png", u".jpg", u".jpeg"}, [&](QStringView extension) {
        return resource.endsWith(extension, Qt::CaseInsensitive);
    });
}

std::optional<QString> Scenario::ImagePathIn(const QString& imagesDirectory, const QString& name)
{
    const QString inner = QDir::cleanPath(name);
    // Cleaning comes first: "a/../b.png" becomes "b.png" and passes, while "a/../../b.png" becomes
    // "../b.png" and is refused. A full path is refused because Join would let it replace the
    // folder.
    const bool leavesFolder = QDir::isAbsolutePath(inner) || inner.section('/', 0, 0) == "..";
    if (name.isEmpty() || leavesFolder || name.contains('\\') || name.contains(QChar::Null))
        return std::nullopt;

    // A link leads out as surely as ".." does.
    QString file = imagesDirectory;
    // Every step is tested, as a linked subfolder would redirect all that lies below it. The file
    // need not exist, so callers that depend on it must look for themselves.
    for (const QString& step : inner.split('/')) {
        file = Join(file, step);
        if (QFileInfo(file).isSymLink())
            return std::nullopt;
    }
    return file;
}

QString Scenario::ResolveImage(const QString& resource) const
{
    if (IsCustomImage(resource))
        return ImagePathIn(GetImagesDirectory(), resource).value_or(QString());
    return Resources::Exists(resource) ? resource : QString();
}

QString Scenario::AddSuffix(const QString& resource, const QString& suffix)
{
    if (!IsCustomImage(resource))
        return resource + suffix;
    // Only the last dot parts off the extension: "a.b.png" with "_off" gives "a.b_off.png".
    const QFileInfo file(resource);
    return file.completeBaseName() + suffix + '.' + file.suffix();
}

QString Scenario::GetLabsEnabledEncodedAsString() const
{
    const auto mark = [](bool enabled, char letter) { return QString(QChar(enabled ? letter : ' ')); };
    // A page that is off still takes up its place: civilian and zone alone give "C  Z  ".
    return mark(meta.hasCivilianLab, 'C') + mark(meta.hasMilitaryLab, 'M') + mark(meta.hasInsurgentLab, 'T') +
           mark(meta.hasZoneLab, 'Z') + mark(meta.hasInitiativeLab, 'I') + mark(meta.hasRegionLab, 'R');
}

bool Scenario::ValidateChecksum(const SCPath& script, const QString& scenarioPath) const
{
    if ((path + script.filename).trimmed().isEmpty())
        return false;

    QFile file((scenarioPath.isEmpty() ? path : scenarioPath) + script.filename);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("File not found: {0}", file.errorString());
        return false;
    }
    // The sum is that of the text, which leaves out a byte order mark.
    const QByteArray text = QString(QStringDecoder(QStringDecoder::Utf8)(file.readAll())).toUtf8();
    const QByteArray key = Application::Setting("CHECKSUM_KEY", "scenario-scripts").toUtf8();
    // toHex writes lower-case digits and the comparison is exact, so `script.hash` must be in
    // lower case too.
    return QString::fromLatin1(QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Md5).toHex()) ==
           script.hash;
}

QString Scenario::GetOfficialScenarioMetaFilepath(const QString& dir)
{
    return Join(dir, "meta");
}

QString Scenario::GetOfficialScenarioTechsFilepath(const QString& dir)
{
    return Join(dir, "techs");
}

QString Scenario::GetOfficialScenarioActionsFilepath(const QString& dir)
{
    return Join(dir, "actions");
}

QString Scenario::GetOfficialScenarioPreviewFilepath(const QString& dir, const QString& previewFilename)
{
    // The extension is dropped: "war" and "preview.png" give "war/images/preview".
    return GetOfficialScenarioResourceLocation({dir, ImagesFolderName, QFileInfo(previewFilename).completeBaseName()});
}

QString Scenario::GetOfficialScenarioResourceLocation(const QStringList& paths)
{
    // Join returns the first part unchanged when the left side is empty, which is why an empty
    // start value works.
    return std::accumulate(paths.begin(), paths.end(), QString(), Join);
}

} // namespace ostrel
