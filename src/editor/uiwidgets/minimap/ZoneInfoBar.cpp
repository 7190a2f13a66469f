/*
 * Shows a zone's name, kind and terrain together with an edit button, as a row or as a column. The
 * constructor builds one box layout, which SetOrientation turns and spaces anew, so the widgets
 * stay the same throughout. Show may be called again for each selection: it overwrites the texts
 * and gets the wording and the icon from the helper functions.
 */
#include "editor/uiwidgets/minimap/ZoneInfoBar.h"

#include "foundation/localisation/Locale.h"
#include "platform/resources/Resources.h"
#include "scenarios/localisation/Tags.h"
#include "ui/toolkit/Panel.h"

#include <QBoxLayout>
#include <R.h>

namespace ostrel::editor {
namespace {

// The name is already translated, while the icon is still a resource path that Show has to load.
struct Kind
{
    QString name;
    QString icon;
};

Kind KindOf(sources::CoreZoneType::Type type)
{
    using enum sources::CoreZoneType::Type;
    switch (type) {
    case Remote: return {Locale::Text("Remote"), R::icons::icon_remote};
    case Urban: return {Locale::Text("Urban"), R::icons::icon_urban3d};
    default: return {Locale::Text("Rural"), R::icons::icon_rural3d};
    }
}

// The match is exact, case included; any other text counts as desert.
QString TerrainName(const QString& terrain)
{
    if (terrain == "forest")
        return Locale::Text("Forest");
    if (terrain == "grassland")
        return Locale::Text("Grassland");
    if (terrain == "scrubland")
        return Locale::Text("Scrubland");
    if (terrain == "mountain")
        return Locale::Text("Mountainous");
    return Locale::Text("Desert");
}

} // namespace

ZoneInfoBar::ZoneInfoBar(QWidget* parent)
    : QWidget(parent), zoneName(new Label(Theme::TextStyle::Heading)),
      zoneTypeIcon(Image::Icon({}, Theme::largeIconSize)), zoneTypeText(new Label), zoneClassificationText(new Label),
      editButton(new LabelIconButton(Button::Kind::Primary, Locale::T<Tags::Button>("Edit"),
                                     Resources::LoadSprite(R::icons::edit))),
      box(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    SetTextColor(*this, Theme::textOnDark);
    zoneName->SetRichText(false);
    for (Label* label : {zoneName, zoneTypeText, zoneClassificationText})
        label->SetBestFit(true);
    editButton->setMinimumWidth(Theme::dialogButtonWidth);

    auto* type = new QHBoxLayout;
    type->setSpacing(Theme::gap);
    type->addWidget(zoneTypeIcon);
    type->addWidget(zoneTypeText);

    // The widgets were created without a parent; adding them to the bar's layout makes the bar
    // their parent and owner. The stretch keeps the edit button at the far end in both
    // orientations.
    box->addWidget(zoneName);
    box->addLayout(type);
    box->addWidget(zoneClassificationText);
    box->addStretch(1);
    box->addWidget(editButton);
    SetOrientation(Qt::Horizontal);
}

// Sets direction, spacing, margins and name width together, so that nothing of the other
// orientation stays behind: without the 0 for a column, the row's minimum width would keep the
// column wide.
void ZoneInfoBar::SetOrientation(Qt::Orientation orientation)
{
    const bool isRow = orientation == Qt::Horizontal;
    box->setDirection(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    box->setSpacing(isRow ? 2 * Theme::largeGap : Theme::gap);
    box->setContentsMargins(isRow ? QMargins(Theme::largeGap, 0, Theme::smallGap, 0) : QMargins() + Theme::gap);
    // The facts stand still while the selection moves from one name to another.
    zoneName->setMinimumWidth(isRow ? Theme::zoneBarWidth : 0);
}

void ZoneInfoBar::Show(const MapScenarioData::Zone& zone, const QString& name)
{
    const Kind kind = KindOf(zone.coreZoneType);
    zoneName->SetText(name);
    zoneTypeText->SetText(kind.name);
    // If the sprite tests false, the icon keeps its previous picture.
    if (const Sprite icon = Resources::LoadSprite(kind.icon))
        zoneTypeIcon->SetSprite(icon);
    zoneClassificationText->SetText(Locale::Text("<b>Terrain:</b> {0}", TerrainName(zone.base_terrain)));
}

} // namespace ostrel::editor
