#pragma once

#include "scenarios/ScriptRecords.h"
#include "scenarios/variables/CivilianVariables.h"
#include "scenarios/variables/InitiativeVariables.h"
#include "scenarios/variables/InsurgentVariables.h"
#include "scenarios/variables/MetaVariables.h"
#include "scenarios/variables/MilitaryVariables.h"
#include "scenarios/variables/OverviewVariables.h"
#include "scenarios/variables/RegionVariables.h"
#include "scenarios/variables/ZoneVariables.h"

namespace ostrel {

/// One scenario in memory. The editor holds the open one by shared pointer. It has no lock: nobody may edit it while it
/// is being saved.
class Scenario
{
public:
    static constexpr auto ImagesFolderName = "images";

    /// A scenario with all initial values that will be saved in `root`/`uniqueDir`.
    static std::shared_ptr<Scenario> CreateNew(const QString& uniqueDir, const QString& root = {});

    /// The sections keep their construction defaults. An empty root means the save root.
    explicit Scenario(MetaVariables meta, const QString& root = {});
    Q_DISABLE_COPY_MOVE(Scenario)

    enum class Sections { WithMeta, WithoutMeta };
    /// The sections in the order of saving and loading; the meta record comes last.
    std::vector<ScenarioVariables*> GetAllVariables(Sections sections);
    /// All sections, each followed by the records in its lists.
    std::vector<RecordRef> GetAllRecords();

    const QString& GetDirectory() const { return path; }
    QString GetImagesDirectory() const;
    /// A place for a copy that the list of scenarios does not show.
    QString GetTemporarySaveDirectoryAndroid() const;

    /// Whether the value of an image field names a file of the scenario, and not a built-in picture.
    static bool IsCustomImage(const QString& resource);
    /// Where the image with this name is in a folder of images; none if the name would lead out of the folder.
    /// Names may come from a stranger, so never join them to a folder by hand.
    static std::optional<QString> ImagePathIn(const QString& imagesDirectory, const QString& name);
    /// What `ImageLoader` may be given for the value of an image field: the path of one of this scenario's images, that
    /// of a built-in picture, or else the empty text.
    QString ResolveImage(const QString& resource) const;
    /// "pic.png" becomes "pic_off.png", and "icons/pic" becomes "icons/pic_off".
    static QString AddSuffix(const QString& resource, const QString& suffix);

    bool HasNeverBeenSaved() const { return meta.ticksLastSaved == 0; }
    bool IngameIsPublished() const { return !ingamePublishId.isEmpty(); }
    /// "CMTZIR", with a blank for each optional page that is off.
    QString GetLabsEnabledEncodedAsString() const;

    /// Whether a script has its checksum. Its name is appended, without a separator, to `scenarioPath` or else to
    /// `path`.
    bool ValidateChecksum(const SCPath& script, const QString& scenarioPath = {}) const;

    // The resources of a scenario that is built into the game.
    static QString GetOfficialScenarioMetaFilepath(const QString& dir);
    static QString GetOfficialScenarioTechsFilepath(const QString& dir);
    static QString GetOfficialScenarioActionsFilepath(const QString& dir);
    static QString GetOfficialScenarioPreviewFilepath(const QString& dir, const QString& previewFilename);
    static QString GetOfficialScenarioResourceLocation(const QStringList& paths);

    MetaVariables meta;
    OverviewVariables overview;
    MilitaryVariables military;
    RegionVariables region;
    CivilianVariables civilian;
    InsurgentVariables insurgent;
    AllZonesVariables zone;
    InitiativeVariables initiative;

    QString path;
    QString ingamePublishId;
    SCPath events;
    SCPath decisions;
    std::vector<LanguageOverrides> languages;
};

} // namespace ostrel
