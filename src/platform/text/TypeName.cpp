/*
 * Gives a type's name in readable form, or the raw name when the C++ runtime cannot decode it.
 */
#include "platform/text/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ostrel {

QString TypeName(const std::type_info& type)
{
    // The demangler allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return QString::fromUtf8(readable ? readable.get() : type.name());
}

} // namespace ostrel
