#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace ostrel {

class SymbolSet;

/// Symbols are named placeholders such as "{emph}" that every localised text may use. Safe from any thread.
namespace Locale {

/// From a symbol, braces included, to its text.
using Symbols = QHash<QString, QString>;
using SymbolDictionary = QHash<QString, std::function<QString()>>;

/// Adds or replaces a fixed symbol. A function is asked anew for every text.
void AddSymbol(const QString& key, std::function<QString()> value);
void AddSymbol(const QString& key, const QString& value);
/// Registers a set for the rest of the run.
void AddSymbol(const Symbols& symbols);
/// Gives the markup symbols and "{app_version}" their standard texts, which they also have at the start.
void ResetStandardSymbols();

/// The newest set wins over older ones and over the fixed symbols.
SymbolSet AddSymbolSet(const Symbols& symbols);
void RemoveSymbolSet(SymbolSet& set);

/// Replaces the symbols and leaves numbered placeholders alone. An unknown symbol gets blanks for its braces.
QString FormatString(const QString& unformattedString, bool xxx_test = false);

} // namespace Locale

/// Keeps a temporary group of symbols registered until it is disposed or goes out of scope.
class [[nodiscard]] SymbolSet
{
public:
    SymbolSet(SymbolSet&& other) noexcept = default;
    ~SymbolSet();

    const Locale::SymbolDictionary& symbols() const { return *dictionary; }
    void Dispose() { Locale::RemoveSymbolSet(*this); }

private:
    friend SymbolSet Locale::AddSymbolSet(const Locale::Symbols& symbols);
    friend void Locale::RemoveSymbolSet(SymbolSet& set);
    explicit SymbolSet(std::shared_ptr<const Locale::SymbolDictionary> dictionary) : dictionary(std::move(dictionary))
    {}

    std::shared_ptr<const Locale::SymbolDictionary> dictionary;
};

} // namespace ostrel
