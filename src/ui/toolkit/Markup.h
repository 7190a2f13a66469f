#pragma once

#include <QTextLayout>

namespace ostrel {

struct MarkedText
{
    QString plain;
    QList<QTextLayout::FormatRange> formats;
};

/// Reads `<b>`, `<i>` and `<color=…>`, the colour being a name, #RGB, #RRGGBB or #RRGGBBAA. Everything else, a closing
/// tag that closes nothing included, is text. A tag left open lasts to the end. What `EscapeMarkup` wrote is text, and
/// its escapes are dropped.
MarkedText ParseMarkup(const QString& text);

} // namespace ostrel
