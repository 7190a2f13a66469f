#pragma once

#include "editor/controller/DudiveroDovorid.h"

namespace ostrel::editor {

/// The controller of the desktop layout.
class DudiveroDovorid3d : public DudiveroDovorid
{
public:
    explicit DudiveroDovorid3d(const std::vector<WidgetTemplate>& widgets) : DudiveroDovorid(widgets) {}

    bool IsMobile() const override { return false; }

    static void OnWorkshopLegalAgreement(bool userNeedsToAcceptWorkshopLegalAgreement);
};

} // namespace ostrel::editor
