#include <QResource>

// The assembler copies the packed tree in at once; compiled as an array it would take seconds after every change.
asm(".pushsection .rodata\n"
    "ostrelResourceTree:\n"
    ".incbin \"" OSTREL_RESOURCE_TREE "\"\n"
    ".popsection");

extern "C" const uchar ostrelResourceTree[];

namespace {

[[maybe_unused]] const bool isRegistered = QResource::registerResource(ostrelResourceTree);

} // namespace
