/*
 * Connects the hex board with a HexGridAttribute, whose callbacks supply the techs and receive the
 * user's commands, and whose selected index is the state they share. SetTypedAttribute creates the
 * tiles once, installs the refresh callbacks and shows the tab. The refresh methods reload tiles
 * from the attribute and then bring the selection and the buttons in line. A drag arrives from
 * HexTile through KeepDragging and ends in StopDragging, which writes the new place into the tech
 * itself. Between other events a timer draws the pictures of the hidden tabs ahead.
 */
#include "editor/uiwidgets/hex/WidgetHexGrid.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "editor/uiwidgets/hex/HexBoard.h"
#include "foundation/audio/SoundController.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/localisation/Tags.h"
#include "ui/input/InputEvents.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Panel.h"

#include <QBoxLayout>
#include <R.h>

namespace ostrel::editor {
namespace {

/// A column of buttons, in the middle of the height.
QLayout* Rail(const std::vector<QAbstractButton*>& buttons)
{
    auto* rail = new QVBoxLayout;
    rail->setSpacing(0);
    rail->addStretch();
    for (QAbstractButton* button : buttons)
        rail->addWidget(button);
    rail->addStretch();
    return rail;
}

/// The attribute outlives the row, so its callbacks must be able to tell that the row is gone.
template <class... Args>
std::function<void(Args...)> WhileAlive(WidgetHexGrid& grid, void (WidgetHexGrid::*method)(Args...))
{
    // QPointer turns null when the widget is destroyed, and from then on a call does nothing.
    return [alive = QPointer(&grid), method](Args... args) {
        if (alive)
            std::invoke(method, *alive, args...);
    };
}

} // namespace

// AddButton and AddTab already run in this list and use content as the parent, so content must
// stay declared ahead of the buttons in the class.
WidgetHexGrid::WidgetHexGrid(WidgetType type)
    : GenericWidget(type), content(new Panel(Theme::cloak, Theme::popupRadius, this)),
      grid(new HexBoard), tabButtons{AddTab(TechVariables::Tab::Government, Locale::T<Tags::Button>("Government"),
                                            R::icons::government, &WidgetHexGrid::GoGovernmentTab),
                                     AddTab(TechVariables::Tab::Civilian, Locale::T<Tags::Button>("Civilian"),
                                            R::icons::civilian, &WidgetHexGrid::GoCivilianTab),
                                     AddTab(TechVariables::Tab::Military, Locale::T<Tags::Button>("Military"),
                                            R::icons::military, &WidgetHexGrid::GoMilitaryTab)},
      newButton(AddButton(Locale::T<Tags::Button>("New"), R::icons::new_, &WidgetHexGrid::GoNew)),
      editButton(AddButton(Locale::T<Tags::Button>("Edit"), R::icons::edit, &WidgetHexGrid::GoEdit)),
      duplicateButton(
          AddButton(Locale::T<Tags::Button>("Duplicate"), R::icons::duplicate, &WidgetHexGrid::GoDuplicate)),
      deleteButton(AddButton(Locale::T<Tags::Button>("Delete"), R::icons::delete_, &WidgetHexGrid::GoDelete))
{
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(Theme::gap, 0, Theme::gap, 0);
    row->setSpacing(Theme::smallGap);
    row->addLayout(Rail(tabButtons));
    // The board is created without a parent; adding it to this layout makes content its owner.
    row->addWidget(grid, 1);
    row->addLayout(Rail({newButton, editButton, duplicateButton, deleteButton}));
    connect(&preparation, &QTimer::timeout, this, &WidgetHexGrid::PrepareSome);
}

LabelIconButton* WidgetHexGrid::AddButton(const QString& englishText, const QString& icon, Command command)
{
    auto* button = new LabelIconButton(Button::Kind::Dark, englishText, Resources::LoadSprite(icon), content);
    button->setFixedSize(Theme::railButtonSize);
    button->icon->setFixedSize(Theme::largeIconSize, Theme::largeIconSize);
    button->label->SetFontSize(Theme::Font(Theme::TextStyle::Help).pixelSize());
    button->label->SetBestFit(true);

    // The cast is unchecked, so LabelIconButton has to keep a layout that is a QBoxLayout.
    auto* stack = static_cast<QBoxLayout*>(button->layout());
    stack->setDirection(QBoxLayout::TopToBottom);
    stack->setAlignment(button->icon, Qt::AlignHCenter);
    stack->setContentsMargins(Theme::gap, Theme::gap, Theme::gap, Theme::gap);
    stack->setSpacing(Theme::smallGap);

    new ClickSound(*button);
    connect(button, &Button::clicked, this, command);
    return button;
}

QAbstractButton* WidgetHexGrid::AddTab(TechVariables::Tab tab, const QString& englishText, const QString& icon,
                                       Command command)
{
    LabelIconButton* button = AddButton(englishText, icon, command);
    button->setObjectName(NameOf(tab));
    // Which tab is shown as chosen is left to the attribute, which gets these buttons through
    // OnSetTabSelected in ShowTab.
    button->setCheckable(true);
    return button;
}

float WidgetHexGrid::EstimateHeight(const AttributeBundle&, const WidgetSystem& column) const
{
    constexpr float margin = 20;
    // The smaller of two limits: the column's height less the margin, and the height at which the
    // hexes fill its width. With a height of 620 the first is 600; if the width allows 500, the
    // result is 500, unless the board's minimum plus 20 is more.
    const float fitting =
        std::min(std::floor(Theme::ToCanvasUnits(column.height()) - margin),
                 Theme::ToCanvasUnits(column.width()) * HexLayout::hexesPerHeight / HexLayout::hexesPerWidth);
    return std::max(fitting, Theme::ToCanvasUnits(grid->minimumSizeHint().height()) + margin);
}

void WidgetHexGrid::SetTypedAttribute()
{
    // A later attribute reuses the tiles, so their click handlers are set only once. The handlers
    // read the attribute at the time of the click.
    if (grid->Hexes().empty()) {
        grid->InitGrid(*this);
        for (HexTile* tile : grid->Hexes())
            tile->SetOnClick([this, tile] { OnHexClicked(*tile); });
    }
    attribute->RequestHexRefresh = WhileAlive(*this, &WidgetHexGrid::RefreshHex);
    attribute->RequestNeighbourRefresh = WhileAlive(*this, &WidgetHexGrid::RefreshHexNeighbour);
    attribute->RequestGridRefresh = WhileAlive(*this, &WidgetHexGrid::RefreshGrid);
    // Comes last because RefreshGrid needs the tiles to exist.
    ShowTab();
}

// Recomputes the edges of this hex alone. When its tech has changed, RefreshHexNeighbour is
// needed, because neighbours keep the edges for what they are required by.
void WidgetHexGrid::RefreshHex(int hex)
{
    HexTile* tile = grid->Hex(hex);
    if (!tile)
        return;
    tile->InitWith(TechOn(hex));
    tile->Dependencies();
    if (tile == Selected())
        ShowSelection();
}

void WidgetHexGrid::RefreshHexNeighbour(int hex)
{
    if (!grid->Hex(hex))
        return;
    // The changed hex goes first, so that the neighbours compare themselves with its new tech.
    RefreshHex(hex);
    for (const HexTile* neighbour : grid->Hex(hex)->neighbours)
        if (neighbour)
            RefreshHex(neighbour->index);
}

void WidgetHexGrid::RefreshGrid()
{
    for (HexTile* tile : grid->Hexes())
        tile->InitWith(TechOn(tile->index));
    // A second pass, since Dependencies reads the techs of the neighbours: in a single pass some
    // tiles would be compared with techs that are about to be replaced.
    std::ranges::for_each(grid->Hexes(), &HexTile::Dependencies);
    ShowSelection();
}

void WidgetHexGrid::ChangeTab(TechVariables::Tab tab)
{
    // The attribute hears of the tab first, because ShowTab then asks it for the techs to show.
    if (attribute->OnTabChangeRequested)
        attribute->OnTabChangeRequested(tab);
    // No hex has this index, so ShowSelection finds no tile and turns the four action buttons off.
    attribute->selected = -1;
    ShowTab();
}

void WidgetHexGrid::ShowTab()
{
    if (attribute->OnSetTabSelected)
        attribute->OnSetTabSelected(tabButtons);
    RefreshGrid();
    PrepareHiddenTabs();
}

void WidgetHexGrid::PrepareHiddenTabs()
{
    // Replaces what was left over from the tab shown before. PrepareSome falls back on the first
    // tile, so the timer must not start while the board is empty.
    unprepared = attribute->OnHiddenTechsRequested ? attribute->OnHiddenTechsRequested() : decltype(unprepared)();
    if (unprepared.empty() || grid->Hexes().empty())
        return preparation.stop();
    // After every other event: the grid is painted first, and a tap or a key waits for no more than a few pictures.
    preparation.start(0);
}

void WidgetHexGrid::PrepareSome()
{
    // Ten techs take four turns of 3, 3, 3 and 1, and the timer stops at the end of the fourth.
    constexpr int perTurn = 3;
    for (int prepared = 0; prepared < perTurn && !unprepared.empty(); ++prepared) {
        const std::shared_ptr<TechVariables> tech = std::move(unprepared.back());
        unprepared.pop_back();
        // Every tile has the same size, so any tile would do; the one of its hex is the natural choice.
        HexTile* tile = grid->Hex(tech->grid_location);
        (tile ? tile : grid->Hexes().front())->Prepare(*tech);
    }
    if (unprepared.empty())
        preparation.stop();
}

std::shared_ptr<TechVariables> WidgetHexGrid::TechOn(int hex) const
{
    return attribute->OnTechRequested ? attribute->OnTechRequested(hex) : nullptr;
}

HexTile* WidgetHexGrid::Selected() const
{
    return grid->Hex(attribute->selected);
}

void WidgetHexGrid::ShowSelection()
{
    grid->Select(attribute->selected);
    UpdateHexTitle();
    HexTile* selected = Selected();
    if (!selected)
        return SetGridButtonsInteractive(false);

    const bool isTaken = selected->Tech() != nullptr;
    for (LabelIconButton* button : {newButton, editButton, duplicateButton, deleteButton}) {
        const bool isOffered = button == newButton ? !isTaken : isTaken;
        // Qt passes the focus of a button on when it is disabled. Giving it to the hex first keeps
        // the keyboard at the selection.
        if (!isOffered && button->hasFocus())
            selected->setFocus();
        button->setEnabled(isOffered);
    }
}

void WidgetHexGrid::SetGridButtonsInteractive(bool isInteractive)
{
    for (LabelIconButton* button : {newButton, editButton, duplicateButton, deleteButton})
        button->setEnabled(isInteractive);
}

void WidgetHexGrid::UpdateHexTitle()
{
    // The cast gives null both for a missing button and for one of another class, and the title is
    // then left alone.
    if (auto* button = qobject_cast<LabelButton*>(attribute->titleButton))
        button->label->SetText(attribute->SelectionTitle());
}

// Runs for a tap and also for the click with which StopDragging selects the hex of a drop.
void WidgetHexGrid::OnHexClicked(HexTile& tile)
{
    SoundController::Click();
    tile.setFocus();
    // Must be set before ShowSelection, which reads the selected hex from the attribute.
    attribute->selected = tile.index;
    ShowSelection();
    // The form opens with the Edit button, so the page is not told yet.
    if (!attribute->OnSelected)
        Log::Error("HexGrid attribute is missing OnSelected callback.");
}

void WidgetHexGrid::GoNew()
{
    if (!attribute->OnNew)
        return Log::Error("HexGrid attribute is missing OnNew callback.");
    if (Selected())
        attribute->OnNew(attribute->selected);
}

void WidgetHexGrid::GoEdit()
{
    if (attribute->OnEdit && Selected())
        attribute->OnEdit(attribute->selected);
}

void WidgetHexGrid::GoDuplicate()
{
    if (!attribute->OnDuplicate)
        return Log::Error("HexGrid attribute is missing OnDuplicate callback.");
    if (!Selected())
        return;

    // Takes the first tile in the board's order that has no tech. A hex with a disabled tech
    // counts as taken, since its tile still holds it.
    const auto empty = std::ranges::find(grid->Hexes(), nullptr, &HexTile::Tech);
    if (empty != grid->Hexes().end())
        return attribute->OnDuplicate(TechOn(attribute->selected), (*empty)->index);

    Log::Error("Failed to find an empty hex");
    Dialogs::Show({.description = Locale::Text<Tags::PopupDescription>("Could not place duplicate, grid is full"),
                   .neutral = {Locale::Text<Tags::Button>("Ok")}});
}

void WidgetHexGrid::GoDelete()
{
    using enum HexGridAttribute::ButtonType;
    if (!attribute->OnDelete)
        return Log::Error("HexGrid attribute is missing OnDelete callback.");
    if (Selected())
        attribute->OnDelete(attribute->selected,
                            {{New, newButton}, {Delete, deleteButton}, {Duplicate, duplicateButton}});
}

HexTile* WidgetHexGrid::DropTarget(const HexTile& dragged, const TouchEvent& touch) const
{
    // A second finger may have changed the tab, or deleted the initiative, while the first held it.
    if (touch.phase == TouchPhase::Canceled || touch.isOverGui || TechOn(dragged.index) != dragged.Tech())
        return nullptr;
    HexTile* target = grid->HexUnder(touch);
    // For a drag from hex 7, hex 7 is accepted although its tile still holds the tech; hex 9 is
    // accepted only while it is empty.
    return target && (!target->Tech() || target->index == dragged.index) ? target : nullptr;
}

void WidgetHexGrid::KeepDragging(const HexTile& dragged, const TouchEvent& touch)
{
    grid->SetDropTarget(DropTarget(dragged, touch));
}

void WidgetHexGrid::StopDragging(HexTile& dragged, const TouchEvent& touch)
{
    // HexTile::TouchEnd reports plain taps as well, and those have nothing to land.
    if (!dragged.IsClone())
        return;

    // Has to be found before grid_location changes, because DropTarget checks that the attribute
    // still has the dragged tech on its old hex.
    HexTile* target = DropTarget(dragged, touch);
    if (target && target->index != dragged.index) {
        // The copy shares the tech object with the attribute, as DropTarget has just compared the
        // pointers, so this moves the initiative itself. OnMoved follows once the new place is
        // written.
        dragged.Tech()->grid_location = target->index;
        if (attribute->OnMoved)
            attribute->OnMoved();
    }
    // Needed even when nothing has moved: InitWith on the old hex ends its lifted look.
    RefreshHexNeighbour(dragged.index);
    if (target) {
        RefreshHexNeighbour(target->index);
        // Clicked after the refresh, so that ShowSelection sees the tech in its new place and
        // offers the right buttons.
        target->click();
    }

    grid->SetDropTarget(nullptr);
    grid->update();
    dragged.hide();
    // This is called from the copy's own TouchEnd, so the copy must outlive the call. Its
    // destruction also restores the frame rate.
    dragged.deleteLater();
}

void WidgetHexGrid::resizeEvent(QResizeEvent*)
{
    content->setGeometry(rect().adjusted(0, Theme::smallGap, 0, -Theme::smallGap));
}

void WidgetHexGrid::hideEvent(QHideEvent*)
{
    preparation.stop();
    // Lets go of the techs held for drawing ahead. Showing the widget does not fill the list
    // again; the next ShowTab does.
    unprepared.clear();
}

void WidgetHexGrid::showEvent(QShowEvent*)
{
    InputEvents::Of(*this);
    // Coming back from a form, the keyboard goes on where it was.
    if (attribute && Selected())
        Selected()->setFocus();
}

} // namespace ostrel::editor
