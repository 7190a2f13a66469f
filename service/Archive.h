#pragma once

#include "service/Outcome.h"

#include <string_view>

namespace ostrel::service {

/// Turns an uploaded zip archive into the one that is downloaded: the same files, below one folder "scenario".
/// It refuses an archive that is damaged, that unpacks to too much, or that names a place outside its folder.
Outcome<std::string> RepackForDownload(std::string_view upload);

} // namespace ostrel::service
