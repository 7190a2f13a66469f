// Library code: no program uses it yet.
#pragma once

#include <QString>

/// The operations of `Locale` that know particular localizers. Overrides last until the next set-up.
namespace ostrel::Locale {

/// Whether a text counts as English also where it looks like a key whose placeholders have been filled, which takes a
/// search through all keys.
enum class Filled { Counts, DoesNotCount };

/// Whether the current translation table has the text as a key.
bool IsEnglish(const QString& text, Filled filled);

/// This override sees the English texts.
void PrependStringOverride(const QString& path, const QString& languageIdent);
/// This one sees the translated texts.
void AppendStringOverride(const QString& path, const QString& languageIdent);
void RemoveStringOverrides();

} // namespace ostrel::Locale
