#pragma once

#include <QHash>
#include <QString>

namespace ostrel {

/// The key of a translation: a text without its tabs and line breaks, so that it is found however it was wrapped.
class NormalizedString
{
public:
    explicit NormalizedString(QString stringValue) : stringValue(stringValue), normalized(std::move(stringValue))
    {
        normalized.removeIf([](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; });
    }

    const QString& StringValue() const { return stringValue; }
    const QString& Normalized() const { return normalized; }
    QString ToString() const { return normalized; }

    bool operator==(const NormalizedString& other) const { return normalized == other.normalized; }
    bool operator==(const QString& text) const { return normalized == text; }
    friend size_t qHash(const NormalizedString& key, size_t seed = 0) { return qHash(key.normalized, seed); }

private:
    QString stringValue;
    QString normalized;
};

} // namespace ostrel
