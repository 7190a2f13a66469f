#pragma once

#include "platform/resources/Sprite.h"
#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/Overlay.h"

namespace ostrel {

class Button;
class Image;
class Panel;
class ScrollArea;

/// The open list of a dropdown, which makes and ends it. Each option is a button named by its text.
class DropdownList : public Overlay
{
    Q_OBJECT

public:
    explicit DropdownList(Dropdown& dropdown);

    /// Shows the list with the chosen option in view and focused.
    void Open();

protected:
    void Arrange() override;
    void OnEscape() override;
    void OnCovered() override;

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AddRow(int index, bool leavesRoomForImage);
    bool Steer(const QKeyEvent& key);
    void FocusRow(int index);
    int FindByInitial(const QString& letter, int after) const;

    Dropdown& dropdown;
    Panel* const panel;
    ScrollArea* const area;
    QList<Button*> rows;
};

/// An option's image on its plate.
Image* MakeOptionImage(const Dropdown::Option& option);
void ShowOptionImage(Image& image, const Dropdown::Option& option);

} // namespace ostrel
