/*
 * Replaces named placeholders in a text. A single registry, guarded by one mutex, holds a
 * dictionary of fixed symbols and a list of sets that come and go. FormatString collects the
 * braced names of a text, asks the registry for each and puts in what the found function returns.
 * A SymbolSet shares its dictionary with the registry, and that pointer is how the set is found
 * again for removal.
 */
#include "foundation/localisation/Symbols.h"

#include "foundation/logging/Log.h"
#include "platform/system/Application.h"

#include <mutex>
#include <ranges>

namespace ostrel {
namespace {

using Locale::SymbolDictionary;
using Replacement = std::function<QString()>;
using SharedDictionary = std::shared_ptr<const SymbolDictionary>;

Replacement Constant(QString text)
{
    return [text = std::move(text)] { return text; };
}

SymbolDictionary StandardSymbols()
{
    return {
        {"{emph}", Constant("<b>")},
        {"{/emph}", Constant("</b>")},
        {"{green}", Constant("<color=#00FF00>")},
        {"{red}", Constant("<color=#FF0000>")},
        {"{/color}", Constant("</color>")},
        {"{app_version}", Application::Version},
    };
}

/// Every registered symbol. Workers read it while the main thread changes it.
class Registry
{
public:
    void AddFixed(const SymbolDictionary& symbols)
    {
        const std::scoped_lock lock(mutex);
        // Replaces symbols of the same key and keeps the others, so a reset of the standard ones
        // leaves other added symbols alone.
        fixed.insert(symbols);
    }

    /// Gives the number of dictionaries, the fixed one included.
    qsizetype Add(SharedDictionary set)
    {
        const std::scoped_lock lock(mutex);
        sets.push_back(std::move(set));
        return std::ssize(sets) + 1;
    }

    bool Remove(const SharedDictionary& set)
    {
        const std::scoped_lock lock(mutex);
        // Compares pointers, so two sets with equal symbols stay apart. A null pointer, as a
        // moved-from SymbolSet has, matches none.
        return std::erase(sets, set) > 0;
    }

    // Gives a copy of the function, which FormatString runs after the lock is released: a
    // replacement may then use the registry itself without a deadlock.
    Replacement Find(const QString& symbol)
    {
        const std::scoped_lock lock(mutex);
        for (const SharedDictionary& set : sets | std::views::reverse)
            if (Replacement found = set->value(symbol))
                return found;
        return fixed.value(symbol);
    }

private:
    std::mutex mutex;
    SymbolDictionary fixed = StandardSymbols();
    std::vector<SharedDictionary> sets;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

SharedDictionary Register(const Locale::Symbols& symbols)
{
    constexpr qsizetype usualMaximum = 5;
    const auto set = std::make_shared<SymbolDictionary>();
    for (const auto& [key, text] : symbols.asKeyValueRange())
        set->insert(key, Constant(text));

    // The count includes the fixed dictionary, so a fifth set makes it 6 and brings the warning.
    // The set is registered all the same.
    if (const qsizetype count = TheRegistry().Add(set); count > usualMaximum)
        Log::Warning("More than 5 symbol sets initialised! currently {0} symbol sets are initialised!", count);
    return set;
}

QString InBraces(const QString& key)
{
    if (key.startsWith(u'{') && key.endsWith(u'}'))
        return key;

    Log::Warning(
        "Localisation translation symbol '{0}' does not start or end with a curly parentheses. Please add them.", key);
    // Strips the outer braces before adding one pair: "emph", "{emph" and "{{emph" all become
    // "{emph}".
    QString name = key;
    while (name.startsWith(u'{'))
        name.remove(0, 1);
    while (name.endsWith(u'}'))
        name.chop(1);
    return u'{' + name + u'}';
}

/// The braced groups of a text that are no numbered placeholders, in order.
QStringList SymbolsIn(const QString& text)
{
    QStringList symbols;
    std::optional<qsizetype> open;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'{') {
            open = at;
        } else if (open && text[at - 1].isDigit() && (text[at] == u':' || text[at] == u'}')) {
            // A digit right before ":" or "}" marks a numbered placeholder. "{0:N2}" is dropped at
            // its colon, so its closing brace ends nothing.
            open.reset();
        } else if (open && text[at] == u'}') {
            symbols.append(text.sliced(*open, at - *open + 1));
            open.reset();
        }
    }
    return symbols;
}

} // namespace

SymbolSet::~SymbolSet()
{
    // A set that was disposed or moved from is no longer found, which is no error here, unlike in
    // RemoveSymbolSet.
    TheRegistry().Remove(dictionary);
}

void Locale::AddSymbol(const QString& key, std::function<QString()> value)
{
    TheRegistry().AddFixed({{InBraces(key), std::move(value)}});
}

void Locale::AddSymbol(const QString& key, const QString& value)
{
    AddSymbol(key, Constant(value));
}

void Locale::AddSymbol(const Symbols& symbols)
{
    Register(symbols);
}

void Locale::ResetStandardSymbols()
{
    TheRegistry().AddFixed(StandardSymbols());
}

SymbolSet Locale::AddSymbolSet(const Symbols& symbols)
{
    return SymbolSet(Register(symbols));
}

void Locale::RemoveSymbolSet(SymbolSet& set)
{
    if (!TheRegistry().Remove(set.dictionary))
        Log::Error("Failed to remove symbol set");
}

QString Locale::FormatString(const QString& unformattedString, bool)
{
    QString result = unformattedString;
    // The names come from the original text, so a symbol that only a replacement brings in is not
    // looked up. For a repeated symbol, the first pass already replaces every occurrence.
    for (const QString& symbol : SymbolsIn(unformattedString)) {
        if (const Replacement replacement = TheRegistry().Find(symbol))
            result.replace(symbol, replacement());
        if (result.contains(symbol)) {
            // "{foo}" becomes " foo ", because a name left in braces would reach the filling in of
            // arguments as a faulty placeholder.
            result.replace(symbol, u' ' + symbol.sliced(1).chopped(1) + u' ');
            Log::Info("Symbol '{0}' could not be formatted in string '{1}'. Symbol is not in lookup table.", symbol,
                      unformattedString);
        }
    }
    return result;
}

} // namespace ostrel
