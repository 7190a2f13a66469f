/*
 * Edits the tree of initiatives through the grid and its forms, in the phone and the desktop
 * layout, and checks what reaches the saved CSV files. The tests save, read rows back from the
 * files, restart the editor and look at the grid again, so a value has to survive the whole way.
 * They also check that merely viewing a loaded tree alters nothing and that resetting the overview
 * turns off the pages that depend on it.
 */
#include "editor/uiwidgets/hex/HexTile.h"
#include "foundation/csv/CSVContainer.h"
#include "support/editor/InitiativeTest.h"

namespace ostrel::editor {
namespace {

using testing::ElementsAre;

struct InitiativeJourney : InitiativeTest, testing::WithParamInterface<EditorLayout>
{
    /// Starts the editor anew and goes to the grid of the scenario that was open.
    void RestartAndLoad()
    {
        EditorTest::RestartAndLoad(GetParam());
        OpenPage("Initiative Editor");
    }

    /// Some cells of every saved row that has the value in the column.
    QList<QStringList> SavedRows(const QString& file, const QString& column, const QString& value,
                                 const QStringList& wanted) const
    {
        const CSVContainer table =
            CSVContainer::Parse(QString::fromUtf8(Saved(file)), {.namedColumns = true}).GetValue();
        // Each match yields one list with its cells in the order of the wanted columns, and an
        // absent cell counts as "". No match gives an empty list, which is how the tests prove a
        // deletion.
        QList<QStringList> rows;
        for (int row = 0; row < table.Count(); ++row)
            if (table.GetValue(row, column) == value)
                std::ranges::transform(wanted, std::back_inserter(rows.emplace_back()),
                                       [&](const QString& cell) { return table.GetValue(row, cell).value_or(""); });
        return rows;
    }

    // The hex must hold an initiative of the tab that is open.
    void Edit(int hex)
    {
        user::Click(Hex(hex));
        Click("Edit");
    }

    void ReadToTheEnd()
    {
        // Ends when Page Down no longer moves the list. With positions 0, 300 and 500, the texts
        // are checked at all three, and the last press stays at 500 and stops the loop. Starting
        // at -1 gets the top checked too.
        for (int last = -1; last != editor->left->GetScrollPosition();) {
            last = editor->left->GetScrollPosition();
            EXPECT_THAT(screen::CutOffTexts(*editor->left), ElementsAre());
            user::Press(Qt::Key_PageDown);
        }
        EXPECT_EQ(editor->left->GetNormalizedScrollPosition(), 1);
    }
};

TEST_P(InitiativeJourney, ATreeIsEditedSavedAndFoundAsItWas)
{
    Start(GetParam());
    NewScenario();
    // The first try only leads to the overview, where a governor and a region have to be chosen.
    // The second try then opens the page.
    EnablePage("Initiative Editor");
    Answer("Configure");
    for (const auto& [field, option] : {std::pair("Governor", "General"), {"Region", "Southern Desert"}}) {
        Choose(field, option);
        // Not every choice asks for a confirmation, so a popup is answered only if there is one.
        if (screen::OpenPopup())
            Answer("Continue");
    }
    EnablePage("Initiative Editor");
    Click("Government");

    // A new initiative beside "Open Books", with a requirement and a zone action.
    Click("Hex 2");
    Click("New");
    Click("Edit");
    Enter("Name", "Night Schools");
    EXPECT_EQ(Title(), "Night Schools");
    Enter("Funds", "7");
    Choose("Or: Requirement 1", "[Gov] Open Books");
    Click("New Zone Action");
    Enter("Local Support level", "2");
    // An initiative takes one zone action, so the button is gone once it has been added.
    EXPECT_FALSE(user::ScrollTo(*editor, "New Zone Action"));
    Click("Back");
    constexpr int below = 3;
    // The requirement shows as a connection on this edge of hex 13. It is checked again after the
    // restart.
    EXPECT_TRUE(Hex(13).Edges()[below]);
    // The copies share the name, so only the ident tells their saved rows apart.
    const QString ident = Hex(2).Tech()->ident;

    // Two copies of it, of which one is dragged away and the other deleted.
    Click("Duplicate");
    DragHex(0, 60, GetParam() == EditorLayout::Mobile ? user::Pointer::Finger : user::Pointer::Mouse);
    ASSERT_TRUE(Hex(60).Tech());
    const QString copyIdent = Hex(60).Tech()->ident;
    // The drag has freed hex 0, so this copy lands there again and can be deleted without touching
    // the one on hex 60.
    Click("Duplicate");
    Click("Hex 0");
    Click("Delete");
    Answer("Confirm");

    Click("Military");
    Click("Hex 27");
    Click("Delete");
    Answer("Confirm");
    Command("Save");

    EXPECT_FALSE(editor->HasUnsavedChanges());
    // Two rows, the original and the dragged copy; the deleted copy has left none. "open_books,,"
    // is a list of three places of which only the first is filled.
    EXPECT_THAT(
        SavedRows("techs.csv", "name", "Night Schools",
                  {"ident", "grid_location", "tab_classification", "dollar_cost_to_do", "required_initiatives_or",
                   "partner", "level", "visual_pro_gov"}),
        ElementsAre(ElementsAre(ident, "2", "Government", "7", "open_books,,", "General", "HERAT", "2.18"),
                    ElementsAre(copyIdent, "60", "Government", "7", "open_books,,", "General", "HERAT", "2.18")));
    EXPECT_THAT(SavedRows("techs.csv", "ident", "watchtowers", {"name"}), ElementsAre());
    // Deleting an initiative also clears it from the requirements of others, which leaves three
    // empty places here.
    EXPECT_THAT(SavedRows("techs.csv", "ident", "blast_walls", {"required_initiatives_and"}),
                ElementsAre(ElementsAre(",,")));
    // The copy has its own zone action that points to the copy's ident, and the action of the
    // deleted copy is gone with it.
    EXPECT_THAT(SavedRows("actions.csv", "short_name", "Night Schools",
                          {"techs_required", "parent_tech", "local_gov_perception_change"}),
                ElementsAre(ElementsAre(ident, ident, "2"), ElementsAre(copyIdent, copyIdent, "2")));

    RestartAndLoad();
    Click("Government");
    EXPECT_EQ(NameOn(0), "");
    EXPECT_EQ(NameOn(60), "Night Schools");
    EXPECT_TRUE(Hex(13).Edges()[below]);

    Edit(60);
    // Pressed in the form, this removes the zone action and not the initiative: the button to add
    // one is back, and the action of the original stays.
    Click("Delete");
    EXPECT_TRUE(user::ScrollTo(*editor, "New Zone Action"));
    Command("Save");
    EXPECT_THAT(SavedRows("actions.csv", "short_name", "Night Schools", {"techs_required"}),
                ElementsAre(ElementsAre(ident)));

    // Rebuilding the form has added no step for Back to undo.
    Click("Back");
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(editor->Active(), editor->labs->overviewLab);
}

TEST_P(InitiativeJourney, LookingThroughALoadedTreeChangesNoByte)
{
    Start(GetParam(), {844, 390});
    OpenGrid();
    Edit(27);
    Click("New Zone Action");
    Click("Back");

    // What another program may have written: values that no control would give, and hexes that do not exist.
    TechVariables& odd = Tech("community_meetings");
    odd.name = QString("A name {0} <b>longer</b> than its field. ").repeated(2);
    odd.dollar_cost_to_do = 2.5f;
    odd.int_manpower_change = 3;
    odd.visual_pro_gov = 99;
    odd.hex_style = sources::HexBackground::Type::HazardHex;
    odd.andChoice1 = "unknown";
    odd.special_outcomes = {sources::SpecialOutcome::Type::Placeholder};
    // Hexes run from 0 to 60, so -1 and 61 lie just beyond either end.
    Tech("microloans").grid_location = -1;
    Tech("sanitation").grid_location = 61;
    Click("Editor Mode");
    Command("Save");
    // The odd values are already in these bytes, so they serve as the reference for the second
    // save.
    const QByteArray techs = Saved("techs.csv");
    const QByteArray actions = Saved("actions.csv");

    RestartAndLoad();
    for (const char* tab : {"Government", "Military", "Civilian"}) {
        Click(tab);
        for (const int hex : {13, 27}) {
            Edit(hex);
            // Shows every control of the form. One that wrote back a corrected value, such as a
            // limit in place of 99, would change the saved bytes.
            ReadToTheEnd();
            Click("Back");
        }
    }

    EXPECT_FALSE(editor->HasUnsavedChanges());
    Command("Save");
    EXPECT_EQ(Saved("techs.csv"), techs);
    EXPECT_EQ(Saved("actions.csv"), actions);
}

TEST_P(InitiativeJourney, AnOverviewResetSwitchesOffThePagesThatNeedItsRegionAndGovernor)
{
    Start(GetParam());
    OpenGrid();
    Click("Hex 0");
    Click("New");
    const QString custom = Hex(0).Tech()->ident;
    EnablePage("Zone Editor");
    // Without zones to begin with, the check after the reset would prove nothing.
    ASSERT_FALSE(Open().zone.zones.empty());

    OpenPage("Scenario Overview");
    Click("Reset");
    Answer("Disable and Reset");
    EXPECT_FALSE(Open().meta.hasZoneLab);
    EXPECT_FALSE(Open().meta.hasInitiativeLab);
    EXPECT_TRUE(Open().zone.zones.empty());
    // Looked up by ident because other initiatives may be in the list after a reset.
    EXPECT_FALSE(std::ranges::any_of(Open().initiative.techs, [&](const auto& tech) { return tech->ident == custom; }));

    for (const char* page : {"Zone Editor", "Initiative Editor"}) {
        OpenPage(page);
        EXPECT_TRUE(Shows("Enable Editor")) << page;
    }
}

// The names follow the order of the values. A third layout would need a name of its own, as this
// gives "Desktop" to every index but 0 and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Layouts, InitiativeJourney, testing::Values(EditorLayout::Mobile, EditorLayout::Desktop),
                         [](const auto& info) { return info.index == 0 ? "Mobile" : "Desktop"; });

} // namespace
} // namespace ostrel::editor
