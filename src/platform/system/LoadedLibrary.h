#pragma once

#include <dlfcn.h>

#include <optional>

/// Declares a member that holds a function of a loaded library, typed as the library's header declares it.
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names the member, which no parentheses may enclose.
#define OSTREL_LIBRARY_MEMBER(function) decltype(&::function) function = nullptr;
/// Looks up, in the `library` at hand, the member that `OSTREL_LIBRARY_MEMBER` declared under the function's name.
#define OSTREL_LIBRARY_LOOKUP(function) library.Find(function, #function);

namespace ostrel {

/// A C library that is loaded by its name when it is first needed rather than with the program, and the functions found
/// in it. The library stays loaded.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    /// The table of functions that `Table::FindIn(LoadedLibrary&)` looks up in the library `name`, made the first time
    /// it is asked for, on whichever thread asks (others wait), and kept. Null if the library or one of its functions
    /// is missing.
    template <class Table>
    static const Table* Load(const char* name)
    {
        static const std::optional<Table> loaded = [name] {
            LoadedLibrary library(name);
            Table table;
            table.FindIn(library);
            return library.IsComplete() ? std::optional(table) : std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }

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
