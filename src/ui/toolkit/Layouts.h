#pragma once

#include <QLayout>

#include <memory>
#include <vector>

namespace ostrel {

/// Keeps the items for a layout that places them by a rule of its own.
class ItemLayout : public QLayout
{
public:
    using QLayout::QLayout;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items.size()); }

protected:
    /// Those that are not hidden, in order.
    std::vector<QLayoutItem*> ShownItems() const;

private:
    std::vector<std::unique_ptr<QLayoutItem>> items;
};

/// Buttons side by side at the right, or one above the other where their texts are too long for that.
class ButtonRowLayout : public ItemLayout
{
public:
    using ItemLayout::ItemLayout;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    /// The places of the shown items in a row of that width, margins included.
    std::vector<QRect> Places(int width) const;
};

/// Moves a widget to a place among the items of its parent's layout.
void SetSiblingIndex(QWidget& widget, int index);
/// -1 for a widget that its parent's layout does not hold.
int SiblingIndex(const QWidget& widget);

/// The height that a widget needs at a width, taking in changes that Qt would notice only later; -1 when it has no
/// opinion.
int MeasureHeight(QWidget& widget, int width);

} // namespace ostrel
