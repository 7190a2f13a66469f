#pragma once

#include "editor/controller/Lab.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/StateLayout.h"

namespace ostrel::editor {

/// Lets one area of the top bar stand for whichever of some buttons are shown. The area owns it.
class TopBarClickable : public QObject
{
public:
    TopBarClickable(QAbstractButton& area, QWidgetList buttons);

    void MimicButton() const;

private:
    QWidgetList buttons;
};

/// The bar above the pages, with its five layouts. The controller owns it and binds its buttons.
class TopBar : public QWidget
{
public:
    /// `buttonDull` dims the page behind an open menu, so it lies outside the bar and only follows its layouts.
    explicit TopBar(QAbstractButton& buttonDull);

    void Switch(Lab::TopBarLayout state);
    /// The layout that was shown before the present one.
    std::optional<Lab::TopBarLayout> PreviousLayout() const;

    /// Shows the text as it is.
    void SetTitle(const QString& text);
    /// Adds a button before "Information". It is shown in the given layouts.
    IconButton& AddButton(const QString& icon, const QString& englishName,
                          std::initializer_list<Lab::TopBarLayout> states);

    IconButton* const buttonLabSelect;
    IconButton* const buttonClose;
    IconButton* const buttonBack;
    Image* const labIcon;
    LabelButton* const labTitle;
    Image* const arrowIcon;
    LabelIconButton* const buttonVariableLevel;
    IconButton* const buttonReset;
    IconButton* const buttonInfo;
    IconButton* const buttonSettings;
    IconButton* const buttonSettingsClose;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddLayouts(QAbstractButton& buttonDull);

    StateLayout<Lab::TopBarLayout> layouts;
};

} // namespace ostrel::editor
