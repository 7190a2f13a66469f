#pragma once

#include "scenarios/attributes/PropertyAttribute.h"
#include "scenarios/variables/TechVariables.h"

#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;

namespace ostrel {

/// The row of the initiative grid, and all that the page and the grid's control know of each other. The page owns it;
/// every callback may be empty.
struct HexGridAttribute : NonInputPropertyAttribute
{
    enum class ButtonType { New, Delete, Duplicate };
    using ActionButtons = std::map<ButtonType, QPointer<QAbstractButton>>;
    using TabButtons = std::vector<QAbstractButton*>;

    HexGridAttribute() : NonInputPropertyAttribute(WidgetType::HexGrid, VariableLevel::Recommended) {}

    /// The name of what is on the selected hex, or else `defaultTitle`. It is plain text.
    QString SelectionTitle() const;

    /// The index of the selected hex, or -1.
    int selected = -1;
    /// Shows the `SelectionTitle`.
    QPointer<QAbstractButton> titleButton;
    QString defaultTitle;

    // Filled by the page, called by the grid.
    std::function<void(int hex)> OnSelected;
    std::function<void(int hex)> OnNew;
    std::function<void(int hex)> OnEdit;
    std::function<void(int hex, const ActionButtons& buttons)> OnDelete;
    std::function<void(const std::shared_ptr<TechVariables>& base, int freeHex)> OnDuplicate;
    /// The grid has given an initiative another `grid_location`.
    std::function<void()> OnMoved;
    std::function<void(TechVariables::Tab tab)> OnTabChangeRequested;
    std::function<void(const TabButtons& buttons)> OnSetTabSelected;
    /// Null for an empty hex.
    std::function<std::shared_ptr<TechVariables>(int hex)> OnTechRequested;
    /// The initiatives of the tabs not shown, whose pictures the grid draws ahead while it is idle.
    std::function<std::vector<std::shared_ptr<TechVariables>>()> OnHiddenTechsRequested;

    // Filled by the grid, called by the page.
    std::function<void(int hex)> RequestHexRefresh;
    /// The hex and its neighbours.
    std::function<void(int hex)> RequestNeighbourRefresh;
    std::function<void()> RequestGridRefresh;
};

} // namespace ostrel
