#pragma once

#include "editor/uiwidgets/Widget.h"
#include "platform/math/Vector.h"
#include "scenarios/rows/MinimapAttribute.h"

namespace ostrel {
class Image;
class Material;
class Panel;
} // namespace ostrel

namespace ostrel::editor {

class WidgetMinimapZone;
class ZoneInfoBar;

/// The page that a minimap's edit button turns to.
class IZoneEditor
{
public:
    virtual void EditZone() = 0;

protected:
    ~IZoneEditor() = default;
};

/// The row that shows a region's map, on which a zone is selected by touch or with the arrow keys. The map may have
/// more zones than the scenario has records; those show as neutral and cannot be edited.
class WidgetMinimap : public GenericWidget<MinimapAttribute>
{
public:
    static constexpr float minAspectRatio = 1.85f;
    static constexpr float maxAspectRatio = 2.15f;

    explicit WidgetMinimap(WidgetType type);

    float EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const override;
    /// The row's height in a column of that size, all in canvas units.
    static float HeightIn(Vector2 column);
    /// The map area's width in a row of that size.
    static int MapWidthIn(QSize row);
    /// The size in device pixels that a map's picture was last drawn at, which the next map most likely has too.
    static QSize LastPicturePixels();
    /// The size in device pixels that the picture will have on a page whose column has that size.
    static QSize PicturePixelsOnPage(QSize column, qreal pixelRatio);

    /// The frame around the picture and the bar, and the bar and the picture within the frame.
    struct Layout
    {
        QRect frame;
        QRect bar;
        QRect picture;
        bool isBarBeside = false;
    };
    static Layout LayoutIn(QSize row);

    enum class Sound { Click, Silent };
    void OnSelect(int zoneIndex, Sound sound);
    /// Shows what the scenario now holds for the selected zone.
    void UpdateMinimapInfo();
    void OnEditPressed();
    /// Gives the focus to the selected zone, so that the arrow keys go on from there.
    void OnClick() override;

    /// In the order of the map data.
    const std::vector<WidgetMinimapZone*>& Zones() const { return zones; }
    WidgetMinimapZone* Selected() const { return selected; }

protected:
    void SetTypedAttribute() override;

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void Initialise(MinimapAttribute& property);
    void Unload();
    void AddZone(int zoneIndex);
    void SetupIcons(int zoneIndex);
    void ShowSettings(int zoneIndex);
    void UpdateInfo(int zoneIndex);
    void SelectTowards(Vector2 direction);
    void SetupMinimapWidth();
    void ConfigurePosition();
    /// Null for a zone that the scenario has no record of.
    const ZoneVariables* SettingsOf(int zoneIndex) const;

    /// The frame around the picture and the bar.
    Panel* const minimapRect;
    Image* const background;
    QWidget* const zonesRoot;
    QWidget* const iconsOverlayRoot;
    ZoneInfoBar* const bottomBar;
    const std::shared_ptr<Material> selectionMaterial;

    std::function<void(int zone)> onZoneSelected;
    std::shared_ptr<const MapScenarioData> mapData;
    std::shared_ptr<AllZonesVariables> scenarioZones;
    std::vector<WidgetMinimapZone*> zones;
    WidgetMinimapZone* selected = nullptr;
    bool isLoadPending = false;
    /// The user has gone to edit a zone, and goes on from the map afterwards.
    bool awaitsFocus = false;
};

} // namespace ostrel::editor
