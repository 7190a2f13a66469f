// Library code: no program uses it yet.
#pragma once

#include "platform/text/Format.h"

namespace ostrel::Log {

/// Takes the named values by which an object describes itself.
class IVisitor
{
public:
    virtual ~IVisitor() = default;

    virtual void Log(const QString& key, const std::optional<QString>& text) = 0;
    virtual void Log(const QString& key, double number) = 0;
    virtual void Log(const QString& key, qint64 number) = 0;
    virtual void Log(const QString& key, bool flag) = 0;

    // Without these two a literal would pass for a flag, and an `int` would fit three ways.
    void Log(const QString& key, const char* text) { Log(key, text ? std::optional<QString>(text) : std::nullopt); }
    void Log(const QString& key, int number) { Log(key, qint64{number}); }

    /// An object counts as its text, and a null pointer as an absent one.
    template <Printable T>
    void Log(const QString& key, const T* object)
    {
        Log(key, object ? std::optional<QString>(object->ToString()) : std::nullopt);
    }
    void Log(const QString& key, const Printable auto& object) { Log(key, &object); }
};

/// An object that can describe itself.
class IAccepter
{
public:
    virtual ~IAccepter() = default;

    virtual void Accept(IVisitor& visitor) const = 0;
};

/// Gathers the values as lines of the form "key: value".
class StringLogAccepter : public IVisitor
{
public:
    using IVisitor::Log;

    void Log(const QString& key, const std::optional<QString>& text) override
    {
        sb += Format("{0}: {1}\n", key, text.value_or("null"));
    }
    void Log(const QString& key, double number) override { sb += Format("{0}: {1:F3}\n", key, number); }
    void Log(const QString& key, qint64 number) override { sb += Format("{0}: {1:N0}\n", key, number); }
    void Log(const QString& key, bool flag) override { Log(key, flag ? "true" : "false"); }

    QString ToString() const { return sb; }

private:
    QString sb;
};

} // namespace ostrel::Log
