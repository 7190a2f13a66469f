#pragma once

#include "scenarios/maps/MapScenarioData.h"
#include "ui/toolkit/Buttons.h"

class QBoxLayout;

namespace ostrel::editor {

/// Tells what kind of place the selected zone is, and holds the button that edits it.
class ZoneInfoBar : public QWidget
{
public:
    explicit ZoneInfoBar(QWidget* parent = nullptr);

    void Show(const MapScenarioData::Zone& zone, const QString& name);
    /// Horizontal below the map, vertical beside it.
    void SetOrientation(Qt::Orientation orientation);

    Label* const zoneName;
    Image* const zoneTypeIcon;
    Label* const zoneTypeText;
    Label* const zoneClassificationText;
    LabelIconButton* const editButton;

private:
    QBoxLayout* const box;
};

} // namespace ostrel::editor
