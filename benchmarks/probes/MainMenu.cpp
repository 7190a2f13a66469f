#include "AsTheEditor.h"
#include "FirstPaint.h"
#include "app/LoadAhead.h"
#include "platform/system/FreedMemory.h"

// Starts as the editor does, and takes the same options.
int main(int argc, char** argv)
{
    using namespace ostrel::editor;

    ostrel::ShareFewArenas();
    const std::jthread ahead = LoadAhead();
    QApplication application(argc, argv);
    const std::optional<Options> options = ApplyEditorOptions(application);
    if (!options)
        return 1;
    return ReportFirstPaint(*CreateEditorScene(options->layout, options->size));
}
