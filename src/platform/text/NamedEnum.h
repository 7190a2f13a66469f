#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Declares a 32-bit `enum class` whose member names are known at run time:
///     NAMED_ENUM(Requirement, "ostrel.engine.Requirement", Optional, Yes, No = 2);
/// The text is the type's full name as messages print it. A member's value, if given, is an integer literal.
#define NAMED_ENUM(Name, fullName, ...) DECLARE_NAMED_ENUM(inline, Name, fullName, __VA_ARGS__)
/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, fullName, ...) DECLARE_NAMED_ENUM(friend, Name, fullName, __VA_ARGS__)

#define DECLARE_NAMED_ENUM(linkage, Name, fullName, ...)                                                               \
    enum class Name : qint32;                                                                                          \
    [[maybe_unused]] linkage ::ostrel::EnumSource SourceOf(Name)                                                       \
    {                                                                                                                  \
        return {fullName, #__VA_ARGS__};                                                                               \
    }                                                                                                                  \
    enum class Name : qint32 { __VA_ARGS__ }

namespace ostrel {

struct EnumSource
{
    const char* fullName;
    const char* members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member)
{
    SourceOf(member);
};

/// The names and numbers of an enumeration. There is one for each type, so its address identifies the type.
class EnumInfo
{
public:
    struct Member
    {
        QString name;
        qint32 number;
    };

    explicit EnumInfo(EnumSource source);
    Q_DISABLE_COPY_MOVE(EnumInfo)

    template <NamedEnum E>
    static const EnumInfo& Of()
    {
        static const EnumInfo info(SourceOf(E{}));
        return info;
    }

    const QString& FullName() const { return fullName; }
    /// In declaration order.
    const std::vector<Member>& Members() const { return members; }
    /// One for each member, ascending when read as unsigned: negative numbers come last.
    std::vector<qint32> SortedNumbers() const;

    /// A number that no member has gives its digits, which `Parse` reads back.
    QString NameOf(qint32 number) const;
    /// Reads a member's name or any 32-bit number, ignoring blanks around it.
    std::optional<qint32> Parse(QStringView text, Qt::CaseSensitivity sensitivity) const;

private:
    QString fullName;
    std::vector<Member> members;
};

template <NamedEnum E>
QString NameOf(E member)
{
    return EnumInfo::Of<E>().NameOf(static_cast<qint32>(member));
}

/// A member of any named enumeration.
struct EnumValue
{
    EnumValue(const EnumInfo& type, qint32 number) : type(&type), number(number) {}
    template <NamedEnum E>
    EnumValue(E member) : EnumValue(EnumInfo::Of<E>(), static_cast<qint32>(member))
    {}

    QString ToString() const { return type->NameOf(number); }
    friend bool operator==(EnumValue, EnumValue) = default;

    const EnumInfo* type;
    qint32 number;
};

} // namespace ostrel
