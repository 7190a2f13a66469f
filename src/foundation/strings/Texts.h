#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

/// Making, reading and comparing short texts. Lengths and positions count 16-bit units.
namespace ostrel::Utils {

/// "now", "30s", "5 mins", "1 hour" or "2 days": the greatest unit that fits, rounded down.
QString ShortTimePretty(std::chrono::duration<double> span);

/// The declarations of a style attribute. A value without a key is stored under the empty key.
QHash<QString, QString> ParseCSS(QStringView raw);

/// The fewest insertions, deletions and substitutions that turn one text into the other.
int LevenshteinDistance(QStringView s, QStringView t);
/// A rough score that ignores case: the lower, the more alike. It may be negative.
int QuorthDistance(const QString& a, const QString& b);

/// Like FNV-1a over the UTF-8 bytes, but with constants of its own.
quint32 QuickChecksum(const QString& str);

/// Percent-escapes the UTF-8 bytes of all but letters, digits and "-._~".
std::optional<QString> EscapeUrlParameters(const std::optional<QString>& parameters);

/// The name of a hex tile's sprite state in one of the tile styles.
QString GetHexState(const QString& style, const QString& state);

/// That many capitalised filler words, each followed by a blank.
QString LorumIpsumName(int words);
/// At least one family name; several are joined by blanks.
QString RandomNativeName(int words);

} // namespace ostrel::Utils
