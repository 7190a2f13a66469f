// Library code: no program uses it yet.
#pragma once

#include <QString>

#include <typeinfo>

namespace ostrel {

/// A type's name as the source spells it, for messages.
QString TypeName(const std::type_info& type);

} // namespace ostrel
