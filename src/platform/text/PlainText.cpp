#include "platform/text/PlainText.h"

#include <QRegularExpression>

namespace ostrel {

QString EscapeMarkup(QString text)
{
    // Text that passes through twice is escaped once.
    static const QRegularExpression unescaped(QString("<(?!%1)").arg(markupEscape));
    return text.replace(unescaped, QString('<') + markupEscape);
}

} // namespace ostrel
