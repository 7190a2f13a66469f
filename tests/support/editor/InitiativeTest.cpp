/*
 * Drives the initiative grid through the editor's own controls, found by name, and reads results
 * back from the widgets or the open scenario. OpenGrid comes first, since the hexes are looked up
 * on the page it enables.
 */
#include "support/editor/InitiativeTest.h"

#include "editor/uiwidgets/hex/HexTile.h"

namespace ostrel::editor {

void InitiativeTest::OpenGrid()
{
    NewScenario();
    Open().overview.scenario_governor_selection = sources::Governor::Type::General;
    Open().overview.scenario_map_selection = sources::Map::Type::HERAT;
    EnablePage("Initiative Editor");
}

HexTile& InitiativeTest::Hex(int index)
{
    return dynamic_cast<HexTile&>(Control("Hex " + QString::number(index)));
}

QString InitiativeTest::NameOn(int index)
{
    return Hex(index).accessibleDescription();
}

QStringList InitiativeTest::Offered()
{
    QStringList names{"New", "Edit", "Duplicate", "Delete"};
    names.removeIf([this](const QString& name) { return !Control(name).isEnabled(); });
    return names;
}

void InitiativeTest::DragHex(int from, int to, user::Pointer pointer)
{
    // The distance is the difference of two pos() values, which are relative to the parent, so
    // both hexes must share one.
    user::Drag(Hex(from), Hex(from).rect().center(), Hex(to).pos() - Hex(from).pos(), pointer);
}

TechVariables& InitiativeTest::Tech(const QString& ident) const
{
    const auto& techs = Open().initiative.techs;
    const auto found = std::ranges::find(techs, ident, &TechVariables::ident);
    if (found == techs.end())
        throw std::runtime_error("No initiative has the ident " + ident.toStdString());
    // The list holds pointers, hence one dereference for the iterator and one for its element.
    return **found;
}

} // namespace ostrel::editor
