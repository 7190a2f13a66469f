#pragma once

#include "platform/math/Vector.h"
#include "ui/toolkit/Layouts.h"

namespace ostrel {

/// A grid of equal cells whose rows and columns follow the number of children. Its padding is its contents margins.
/// Call `invalidate` after changing a field of a layout that is on screen.
class FlexibleGridLayout : public ItemLayout
{
public:
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    using ItemLayout::ItemLayout;

    /// The children that are laid out, in order.
    std::vector<QWidget*> GetChildren() const;

    /// Along an axis that fits, the grid takes what it is given and asks for nothing.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    Vector2 cellSize;
    Vector2 spacing;
    bool fitX = false;
    bool fitY = false;

private:
    bool IsSquarish() const { return fitType != FitType::FixedRows && fitType != FitType::FixedColumns; }
    /// The columns as width and the rows as height, each at least 1.
    QSize CountCells(int children) const;
};

} // namespace ostrel
