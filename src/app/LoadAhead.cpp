#include "app/LoadAhead.h"

#include "foundation/settings/CryptFile.h"
#include "platform/resources/Resources.h"

#include <fontconfig/fontconfig.h>

namespace ostrel::editor {

std::jthread LoadAhead()
{
    return std::jthread([] {
        // Qt's font database starts with fontconfig's, which reads every configuration file and font cache.
        FcInit();
        Resources::ReadIndex();
        CryptFile::LoadCipher();
    });
}

} // namespace ostrel::editor
