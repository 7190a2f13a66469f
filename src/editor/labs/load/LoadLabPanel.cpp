/*
 * Builds the right-hand panel for a local card. GetRightAttributes reads the publish id from the
 * scenario's folder and returns one block with heading, description, status, labs and buttons,
 * followed by a second block with the unpublish button unless the card is unpublished. The status
 * text uses colour placeholders that are defined for the theme just before it is made.
 */
#include "editor/labs/load/LoadLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "online/PublishItem.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

/// Pure green and red cannot be read on a light card.
SymbolSet UseThemeColors()
{
    // QColor::name gives the form #rrggbb, so a colour with red 0, green 128 and blue 0 becomes
    // <color=#008000>.
    const auto mark = [](const QColor& color) { return "<color=" + color.name() + '>'; };
    return Locale::AddSymbolSet({{"{green}", mark(Theme::success)}, {"{red}", mark(Theme::danger)}});
}

} // namespace

AttributesContexts LoadLab::GetRightAttributes(const Card& card)
{
    // A folder without a readable record gives an empty id, which GetPublishState and
    // GetPublishedElements both accept.
    const QString id = PublishItem::LoadLocalItem(card->meta->UniqueDir()).value_or(PublishItem()).ostrelPublishId;
    // Not read again, but needed: the placeholders must be defined before GetPublishState asks for
    // texts that contain them.
    const SymbolSet colors = UseThemeColors();

    AttributesContexts contexts{GetScenarioInfoAttributes(card, VerbatimCopy(GetPublishState(card->publishState, id)))};
    GetPublishedElements(card, contexts, id);
    return contexts;
}

QString LoadLab::GetPublishState(PublishState state, const QString& id)
{
    const QString status = Locale::Text("<b>Status:</b>") + ' ';
    const QString published = status + Locale::Text("{green}Published{/color}");
    const QString idLine = '\n' + Locale::Text("<b>Publish ID:</b> {0}", id);

    // Changed is shown as published whatever the id is, while Published must also have an id. With
    // id "77" it gives the published text and a second line with 77; with an empty id it falls
    // through and the user sees Unpublished.
    if (state == PublishState::Changed)
        return published + " (" + Locale::Text("{red}Unpublished changes{/color}") + ")" + idLine;
    if (state == PublishState::Published && !id.isEmpty())
        return published + idLine;

    // Three cases are left: published without an id, plainly unpublished, and a value outside the
    // known states. All three read as unpublished, and the first and last are logged.
    if (state == PublishState::Published)
        Log::Warning("Published scenario with no ID, something is wrong!");
    else if (state != PublishState::Unpublished)
        Log::Warning("Unknown scenario publish state or publishState was null");
    return status + Locale::Text("{red}Unpublished{/color}");
}

// Needs only the attribute, so the panel for an online publication starts with the same heading.
Bundles LoadLab::GetHeading(const ScenarioAttribute& card)
{
    return {AttributeBundle::Create<SectionHeaderAttribute>(card.ScenarioTitle(), VariableLevel::Recommended,
                                                            WidgetType::Header, Wording::Verbatim),
            AttributeBundle::CreateDivider()};
}

AttributesContext LoadLab::GetScenarioInfoAttributes(const Card& card, const BundlePtr& status)
{
    Bundles rows = GetHeading(*card);
    // A description made of blanks counts as none, and its divider is left out with it. Otherwise
    // the text is shown untrimmed.
    if (!card->meta->description.trimmed().isEmpty())
        rows.insert(rows.end(), {VerbatimCopy(card->meta->description), AttributeBundle::CreateDividerLight()});
    rows.insert(
        rows.end(),
        {
            status,
            AttributeBundle::CreateDividerLight(),
            GetActiveLabs(*card),
            MenuButton(Locale::T<Tags::Button>("Load"), "icons/edit", [this, card] { GoEditScenario(card); }),
            AttributeBundle::CreateDivider(),
            GetPublishButton(card),
            MenuButton(Locale::T<Tags::Button>("Delete"), "icons/delete", [this, card] { GoDeleteScenario(card); }),
            MenuButton(Locale::T<Tags::Button>("Duplicate"), "icons/duplicate",
                       [this, card] { GoDuplicateScenario(*card->meta); }),
        });
    return AttributesContext(std::move(rows));
}

BundlePtr LoadLab::GetActiveLabs(const ScenarioAttribute& card) const
{
    constexpr float switchedOffAlpha = 0.25f;
    const auto grid = std::make_shared<GridAttribute>();
    // Looks at no more than the first totalNumLabs labs and skips those whose state is not Lab. A
    // shorter list is no problem, because take stops at its end.
    for (const Lab* lab : dudiveroDovorid.labs->GetAllLabs() | std::views::take(totalNumLabs)) {
        if (lab->state != TopBarLayout::Lab)
            continue;
        // A lab that is off stays in the grid and is only faded, to 0.25 instead of 1. A card
        // without meta has all its labs faded.
        const bool isEnabled = card.meta && lab->IsLabEnabled(card.meta.get());
        grid->AddImageLabel(lab->GetIcon(), Locale::Text<Tags::LabTitle>(lab->GetLabName()),
                            isEnabled ? 1 : switchedOffAlpha);
    }
    return std::make_shared<AttributeBundle>(grid);
}

BundlePtr LoadLab::GetPublishButton(const Card& card)
{
    BundlePtr button =
        MenuButton(Locale::T<Tags::Button>("Publish"), "icons/publish", [this, card] { GoPublishScenario(card); });
    // Only a scenario that is published and unchanged gets the dimmed look. One with unpublished
    // changes keeps a lit button, so that it can be published again.
    button->visuallyEnabled = card->publishState != PublishState::Published;
    return button;
}

void LoadLab::GetPublishedElements(const Card& card, AttributesContexts& contexts, const QString& id)
{
    if (card->publishState == PublishState::Unpublished)
        return;

    bool isNumber = false;
    // Only the flag matters here, not the number. An empty or non-numeric id leaves the visibility
    // in the card's record as it was.
    id.toULongLong(&isNumber);
    // Building the panel also updates the card's record from the folder. The cast carries over the
    // bare number, so the two visibility enums must keep the same values for the same meanings.
    if (const std::optional<PublishItem> record = PublishItem::LoadLocalItem(card->meta->UniqueDir());
        record && isNumber)
        card->meta->scenarioVisibility = static_cast<sources::ScenarioVisibility::Type>(record->visibility);
    contexts.emplace_back(MenuButton(Locale::T<Tags::Button>("Unpublish"), "icons/unpublish",
                                     [this, card] { GoUnpublishScenario(card); }));
}

} // namespace ostrel::editor
