#pragma once

#include <dlfcn.h>

namespace ostrel {

/// A C library that is loaded by its name when it is first needed rather than with the program, and the functions found
/// in it. The library stays loaded.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    /// Null, and the library incomplete, if it lacks the function.
    template <class Function>
    void Find(Function& function, const char* symbol)
    {
        function = IsComplete() ? reinterpret_cast<Function>(dlsym(handle, symbol)) : nullptr;
        isComplete = function != nullptr;
    }

    /// Whether it was loaded and had every function looked for.
    bool IsComplete() const { return handle && isComplete; }

private:
    void* handle;
    bool isComplete = true;
};

} // namespace ostrel
