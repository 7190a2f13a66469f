/*
 * Lists the labs that ask to be shown, one row each, and switches to a lab when its row is
 * clicked. UpdateLayout throws all rows away and builds new ones, so a row shows whether its lab
 * was enabled at that moment and doesn't follow later changes. The menu's height comes from the
 * height of the list.
 */
#include "editor/menus/LabSelectMenu.h"

#include "editor/controller/DudiveroDovorid.h"
#include "platform/resources/Resources.h"
#include "scenarios/Scenario.h"
#include "ui/sprites/StateSprite.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Panel.h"
#include "ui/toolkit/ScrollArea.h"

#include <QBoxLayout>

namespace ostrel::editor {

LabSelectRow::LabSelectRow() : LabelIconButton(Kind::Flat)
{
    AlignLeft();
    setMinimumHeight(Theme::touchTarget);
    layout()->setSpacing(Theme::gap + Theme::smallGap);
    new ClickSound(*this);

    Image* mark = Image::Icon({}, Theme::iconSize);
    layout()->addWidget(mark);
    enabledIcon = new StateSprite(
        *mark,
        {
            {.ident = "enabled", .sprite = Resources::LoadSprite("icons/check"), .color = Color(Theme::accent)},
            {.ident = "disabled", .sprite = Resources::LoadSprite("icons/minus"), .color = Color(Theme::outline)},
        });
}

void LabSelectRow::ConfigureWithLab(const Lab& lab, const MetaVariables* meta)
{
    label->SetEnglishText(lab.GetLabName());
    icon->SetSprite(lab.GetIcon());
    if (lab.IsLabEnabled(meta))
        FormatForEnabledLabState();
    else
        FormatForDisabledLabState();
}

void LabSelectRow::Format(const QString& state, float alpha, const QColor& color, bool isItalic)
{
    enabledIcon->SwitchState(state);
    canvasGroup().SetAlpha(alpha);
    label->SetColor(color);
    label->SetFontStyle(true, isItalic);
    icon->SetTint(color);
}

LabSelectMenu::LabSelectMenu(DudiveroDovorid& controller) : dudiveroDovorid(controller), list(new ScrollArea)
{
    setObjectName("LabSelectMenu");
    auto* content = new QVBoxLayout(&list->Content());
    content->setContentsMargins({});
    content->setSpacing(0);

    auto* card = new Panel;
    (new QVBoxLayout(card))->addWidget(list);
    card->layout()->setContentsMargins(Theme::smallGap, Theme::smallGap, Theme::smallGap, Theme::smallGap);
    (new QVBoxLayout(this))->addWidget(card);
    layout()->setContentsMargins(Theme::gap, Theme::gap, Theme::gap, Theme::gap);
}

void LabSelectMenu::UpdateLayout()
{
    // The member is emptied before the widgets are deleted, so it never holds pointers to dead
    // rows.
    qDeleteAll(std::exchange(rows, {}));
    for (Lab* lab : dudiveroDovorid.labs->GetAllLabs())
        if (lab->showInLabSelectMenu)
            CreateRow(*lab);
    updateGeometry();
}

void LabSelectMenu::CreateRow(Lab& lab)
{
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    auto* row = new LabSelectRow;
    // Without an open scenario the lab is asked with null and decides for itself whether it counts
    // as enabled.
    row->ConfigureWithLab(lab, scenario ? &scenario->meta : nullptr);
    // The handler keeps a reference to the lab, so the lab must outlive its row.
    row->SetOnClick([this, &lab] {
        dudiveroDovorid.CloseMenus();
        dudiveroDovorid.ShowLab(&lab);
    });
    list->Content().layout()->addWidget(row);
    // A child added to a parent that is already visible isn't shown at once, so the row is shown
    // explicitly.
    row->show();
    rows.append(row);

    if (&lab == dudiveroDovorid.Active()) {
        row->SetNormalColor(Theme::accentSoft);
        setFocusProxy(row);
    }
}

QSize LabSelectMenu::sizeHint() const
{
    // Both layouts take their margin on two sides: gaps of 8 and 4 would make a frame of 24. The
    // list is measured at the width left inside it.
    constexpr int frame = 2 * (Theme::gap + Theme::smallGap);
    return {Theme::menuWidth, list->ContentHeight(Theme::menuWidth - frame) + frame};
}

} // namespace ostrel::editor
