#pragma once

#include "foundation/error/Error.h"
#include "scenarios/attributes/PropertyAttribute.h"

#include <QStringList>

#include <limits>

// The messages of `Validate` take their numbers from the attribute's symbols, which the caller registers first.

namespace ostrel {

class BooleanAttribute : public InputPropertyAttribute
{
public:
    BooleanAttribute(QString title, bool initial);

    Error Validate(bool) const { return Error::none; }

    Locale::Symbols GetSymbols() const override;
    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;

    bool initial;
};

/// A control for numbers of type T. The field may be of another numeric type.
template <class T>
class NumberAttribute : public InputPropertyAttribute
{
public:
    static constexpr T lowest = std::numeric_limits<T>::lowest();
    static constexpr T highest = std::numeric_limits<T>::max();

    NumberAttribute(QString title, T initial, T min = lowest, T max = highest, T suggestedMin = lowest,
                    T suggestedMax = highest);

    /// Also refuses NaN and the infinities, which a scenario file cannot hold.
    Error Validate(T candidate) const;

    Locale::Symbols GetSymbols() const override;
    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;
    void SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const override;

    T initial;
    T min;
    T max;
    /// A hint for the user that restricts nothing.
    T suggestedMin;
    T suggestedMax;
};

using IntegerAttribute = NumberAttribute<qint32>;
using FloatAttribute = NumberAttribute<float>;

extern template class NumberAttribute<qint32>;
extern template class NumberAttribute<float>;

/// A control for a text of `min` to `max` 16-bit units.
class StringAttribute : public InputPropertyAttribute
{
public:
    static constexpr int defaultMaxLenth = 25;
    static constexpr int defaultMaxLenthLong = 999;

    StringAttribute(QString title, QString initial, int min = 0, int max = defaultMaxLenth,
                    WidgetType widgetType = WidgetType::TextInput, bool allowFormatters = false);

    Error Validate(const QString& candidate) const;

    Locale::Symbols GetSymbols() const override;
    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;
    void SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const override;

    QString initial;
    int min;
    int max;
    /// Whether a control that is left blank goes back to the initial text.
    bool initialIfEmpty;
    /// Whether the user may type curly braces.
    bool allowFormatters;
};

class LongStringAttribute : public StringAttribute
{
public:
    LongStringAttribute(QString title, QString initial, int min = 0, int max = defaultMaxLenthLong,
                        bool allowFormatters = false)
        : StringAttribute(std::move(title), std::move(initial), min, max, WidgetType::LongTextInput, allowFormatters)
    {}
};

/// A control for a picture. The field holds a built-in resource path or the name of a file in the images folder.
class ImageUploadAttribute : public InputPropertyAttribute
{
public:
    static constexpr int defaultSize = 128;
    static inline const QStringList SupportedExtensions{"*.png", "*.jpg", "*.jpeg"};

    ImageUploadAttribute(QString title, QStringList allowedPaths, QString initial, QString filter = ".*",
                         int size = defaultSize, bool allowUserUploaded = true, QString overwriteFileName = {});

    Error Validate(const QString& filename) const;

    Locale::Symbols GetSymbols() const override;
    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;

    QString initial;
    /// The folders of built-in pictures on offer, such as "resources/events".
    QStringList allowedPaths;
    /// A regular expression that the name of a built-in picture must match.
    QString filter;
    /// In pixels.
    int size;
    bool allowUserUploaded;
    /// If not empty, the name under which an uploaded picture is stored.
    QString overwriteFileName;
};

} // namespace ostrel
