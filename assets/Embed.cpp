#include <QResource>

// The assembler copies the packed tree in at once; compiled as an array it would take seconds after every change.
asm(".pushsection .rodata\n"
    "ostrelResourceTree:\n"
    ".incbin \"" OSTREL_RESOURCE_TREE "\"\n"
    ".popsection");

extern "C" const uchar ostrelResourceTree[];

namespace {

/// For as long as the program runs. Taken back at its end, so that nothing Qt made for it is left unfreed.
const struct Registration
{
    Registration() { QResource::registerResource(ostrelResourceTree); }
    ~Registration() { QResource::unregisterResource(ostrelResourceTree); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
} registration;

} // namespace
