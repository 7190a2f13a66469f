#pragma once

#include "editor/controller/DudiveroDovorid.h"

namespace ostrel::editor {

/// The controller of the desktop layout. 3d marks what is desktop (docs/glossary.md).
class DudiveroDovorid3d : public DudiveroDovorid
{
public:
    explicit DudiveroDovorid3d(const std::vector<WidgetTemplate>& widgets) : DudiveroDovorid(widgets) {}

    bool IsMobile() const override { return false; }

    static void OnWorkshopLegalAgreement(bool userNeedsToAcceptWorkshopLegalAgreement);
};

} // namespace ostrel::editor
