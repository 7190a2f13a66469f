#include "FirstPaint.h"
#include "app/EditorScene.h"
#include "foundation/utilities/FreedMemory.h"

// Starts as the editor does, and takes the same options.
int main(int argc, char** argv)
{
    using namespace ostrel::editor;

    ostrel::ShareFewArenas();
    QApplication application(argc, argv);
    const Options options = Options::Parse(QApplication::arguments()).GetValue();
    if (options.Apply().HasError())
        return 1;
    ostrel::Theme::Apply(application);
    return ReportFirstPaint(*CreateEditorScene(options.layout, options.size));
}
