#pragma once

#include <QStringList>

#include <vector>

class QFont;

/// The steps that turn a right-to-left text into the order in which it appears on screen, from left to right.
namespace ostrel::RightToLeft {

QString Reversed(QString text);
/// Turns Latin words, numbers, tags and placeholders of a reversed text the right way round again.
QString ReverseUnReversables(QString text);
/// Opening tags become closing ones and the reverse; round and square brackets face the other way.
QString SwapSpecialCharacters(QStringView text);
/// Takes a text in reading order, joins its Arabic letters and puts them in display order.
QString ShapeArabic(const QString& text);

/// Fills lines of a width with words that stand in display order, starting with the last, which is read first.
QStringList BreakIntolines(QStringList words, const QFont& font, int width);
QStringList CreateLines(const QStringList& words, const std::vector<bool>& breakBefore, int lineBreakCount);
QStringList LineBrokenMultiLine(const QStringList& lines, const QFont& font, int width);
/// The last line comes first.
QString CombineLines(const QStringList& lines);

/// Opens or closes the tag that a line break has cut in two.
QString FixBrokenTags(QString line);
QString ColourFixerRightToLeft(const QString& text);
/// Puts the full stop of the games' names back at their end.
QString FixBraskMorsenFormatting(QString text);

} // namespace ostrel::RightToLeft
