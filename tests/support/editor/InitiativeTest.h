#pragma once

#include "support/editor/EditorTest.h"

namespace ostrel::editor {

class HexTile;

/// The editor, with what it takes to work on the initiative grid.
class InitiativeTest : public EditorTest
{
protected:
    /// Goes to the grid of a new scenario for the General in the Southern Desert.
    void OpenGrid();

    HexTile& Hex(int index);
    /// The name of the initiative that a hex shows.
    QString NameOn(int index);
    /// The action buttons that can be pressed.
    QStringList Offered();
    void DragHex(int from, int to, user::Pointer pointer = user::Pointer::Mouse);

    /// Fails the test if the open scenario has no such initiative.
    TechVariables& Tech(const QString& ident) const;
};

} // namespace ostrel::editor
