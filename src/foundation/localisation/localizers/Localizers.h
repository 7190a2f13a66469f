#pragma once

#include "foundation/localisation/languages/ILocalizer.h"
#include "foundation/localisation/localizers/NormalizedString.h"

namespace ostrel {

/// Translates by a built-in table with a column for each language. For English the table is not even read.
class SpreadsheetLocalizer final : public ILocalizer
{
public:
    SpreadsheetLocalizer(const QString& sheet, const Language& language);

    std::optional<QString> Localize(const QString& englishString) const override;
    /// From the English text to its translation, which is empty where there is none.
    const QHash<NormalizedString, QString>& Strings() const { return strings; }

private:
    QHash<NormalizedString, QString> strings;
};

/// Replaces exact texts by a table in the data folder, with the columns "original" and the language's ident.
class OverrideLocalizer final : public ILocalizer
{
public:
    /// The sheet reads "name$ident".
    OverrideLocalizer(const QString& sheet, const QString& languageIdent);

    std::optional<QString> Localize(const QString& englishString) const override;

private:
    QHash<QString, QString> strings;
};

/// Replaces all but the braced groups of a text by a mark, which shows up the texts that bypass localisation.
class XXXLocalizer final : public ILocalizer
{
public:
    explicit XXXLocalizer(const Language&) {}

    std::optional<QString> Localize(const QString& englishString) const override;
    static QString ReplaceFirstOccurrence(QString text, const QString& occurrence, const QString& replacement);
};

} // namespace ostrel
