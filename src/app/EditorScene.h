#pragma once

#include "app/Options.h"
#include "editor/controller/DudiveroDovorid.h"

namespace ostrel::editor {

/// Puts the editor together at that size and starts it on the Main Menu. The window is not shown yet.
std::unique_ptr<DudiveroDovorid> CreateEditorScene(EditorLayout layout, QSize size = Options().size);

} // namespace ostrel::editor
