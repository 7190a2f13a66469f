/*
 * Edits the chain of localizers and searches the translation tables in it. An edit copies the
 * chain, changes the copy and installs it with SetChain. Searches and removals tell the kinds of
 * localizer apart by dynamic_cast, which gives null for the other kinds.
 */
#include "foundation/localisation/localizers/LocaleChain.h"

#include "foundation/localisation/Locale.h"
#include "foundation/localisation/localizers/Localizers.h"
#include "foundation/logging/Log.h"

namespace ostrel::Locale {
namespace {

/// Every word of the key is a placeholder or one of the words, and not all are placeholders.
bool FitsTemplate(const QString& key, const QStringList& words)
{
    if (!key.contains(u'{'))
        return false;
    const QStringList keyWords = key.split(u' ');
    const auto isKnown = [&](const QString& word) { return words.contains(word); };
    // Either brace is enough, because a placeholder with a space inside, such as "{0:a b}", is
    // split into "{0:a" and "b}".
    const auto fits = [&](const QString& word) { return isKnown(word) || word.contains(u'{') || word.contains(u'}'); };
    // The text "Deal 5 damage" fits the key "Deal {0} damage", but not "{0} {1}", which shares no
    // word with it. The order and number of the words are not compared.
    return std::ranges::all_of(keyWords, fits) && std::ranges::any_of(keyWords, isKnown);
}

bool AnyTable(const std::predicate<const QHash<NormalizedString, QString>&> auto& test)
{
    return std::ranges::any_of(Chain(), [&](const auto& localizer) {
        const auto* table = dynamic_cast<const SpreadsheetLocalizer*>(localizer.get());
        return table && test(table->Strings());
    });
}

void InsertOverride(const QString& path, const QString& languageIdent, bool isFirst)
{
    Localizers chain = Chain();
    chain.insert(isFirst ? chain.begin() : chain.end(),
                 std::make_shared<OverrideLocalizer>(path + u'$' + languageIdent, languageIdent));
    SetChain(std::move(chain));
}

} // namespace

bool IsEnglish(const QString& text, Filled filled)
{
    // The hash lookup comes first, so that the walk over all keys is left to texts that are not
    // keys themselves.
    if (AnyTable([&](const auto& strings) { return strings.contains(NormalizedString(text)); }))
        return true;
    if (filled == Filled::DoesNotCount)
        return false;

    Log::Info(
        "Checking localization dictionary for dynamics. {0} text being searched for. This message should not appear frequently.",
        text);
    const QStringList words = text.split(u' ');
    const auto fits = [&](const NormalizedString& key) { return FitsTemplate(key.Normalized(), words); };
    return AnyTable([&](const auto& strings) { return std::any_of(strings.keyBegin(), strings.keyEnd(), fits); });
}

void PrependStringOverride(const QString& path, const QString& languageIdent)
{
    InsertOverride(path, languageIdent, true);
}

void AppendStringOverride(const QString& path, const QString& languageIdent)
{
    InsertOverride(path, languageIdent, false);
}

void RemoveStringOverrides()
{
    Localizers chain = Chain();
    // Overrides go from both ends of the chain, and the other localizers keep their order.
    std::erase_if(chain, [](const auto& localizer) { return dynamic_cast<const OverrideLocalizer*>(localizer.get()); });
    SetChain(std::move(chain));
}

} // namespace ostrel::Locale
