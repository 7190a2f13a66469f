#pragma once

#include "editor/controller/DudiveroDovorid.h"

namespace ostrel::editor {

/// The controller of the mobile layout, which is the complete one. 2d marks what is mobile (docs/glossary.md).
class DudiveroDovorid2d : public DudiveroDovorid
{
public:
    explicit DudiveroDovorid2d(const std::vector<WidgetTemplate>& widgets);

    void Awake(Labs& pages, OverlayMenu& chooser, OverlayMenu& menu) override;
    void FocusLeftColumn() override;
    void FocusRightColumn() override;
    void GoTutorialSite() override;
    bool IsMobile() const override { return true; }

    /// Null when the pages are not those of the mobile layout.
    Labs2d* labs2d() const { return dynamic_cast<Labs2d*>(labs); }

    /// Halves the frame rate, to spare the battery.
    static void EngageVsync();
    static void ShowBetaPopup();
    static void ShowZazodAraUpdatePopup();
    void CreateBadSessionRefreshButton();

protected:
    void FixLabBackground(const Lab& lab) override;
};

} // namespace ostrel::editor
