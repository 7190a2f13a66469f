#include "scenarios/attributes/InputAttributes.h"

#include "foundation/logging/Log.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel {
namespace {

/// At most `limit` units, without half of a surrogate pair at the end.
QString Cut(const QString& text, qsizetype limit)
{
    const bool splitsPair = limit > 0 && text[limit - 1].isHighSurrogate();
    return text.left(splitsPair ? limit - 1 : limit);
}

} // namespace

BooleanAttribute::BooleanAttribute(QString title, bool initial)
    : InputPropertyAttribute(WidgetType::Toggle, std::move(title)), initial(initial)
{}

Locale::Symbols BooleanAttribute::GetSymbols() const
{
    Locale::Symbols symbols = PropertyAttribute::GetSymbols();
    symbols["{initial}"] = ToText(initial);
    return symbols;
}

void BooleanAttribute::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    StoreInitial(initial, info, context);
}

template <class T>
NumberAttribute<T>::NumberAttribute(QString title, T initial, T min, T max, T suggestedMin, T suggestedMax)
    : InputPropertyAttribute(std::integral<T> ? WidgetType::Integer : WidgetType::Float, std::move(title)),
      initial(initial), min(min), max(max), suggestedMin(suggestedMin), suggestedMax(suggestedMax)
{}

template <class T>
Error NumberAttribute<T>::Validate(T candidate) const
{
    if (std::isnan(candidate))
        return Error(Locale::Text<Tags::ErrorBox>("Only whole numbers and decimals are accepted"));
    if (candidate < min)
        return Error(Locale::Text<Tags::ErrorBox>("Minimum value is {min}"));
    if (candidate > max)
        return Error(Locale::Text<Tags::ErrorBox>("Maximum value is {max}"));
    return Error::none;
}

template <class T>
Locale::Symbols NumberAttribute<T>::GetSymbols() const
{
    Locale::Symbols symbols = PropertyAttribute::GetSymbols();
    symbols["{initial}"] = ToText(initial);
    symbols["{min}"] = ToText(min);
    symbols["{max}"] = ToText(max);
    return symbols;
}

template <class T>
void NumberAttribute<T>::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    StoreInitial(initial, info, context);
}

template <class T>
void NumberAttribute<T>::SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const
{
    const FieldValue stored = info.GetValue(context);
    const T value = stored.As<T>().value_or(initial);
    const T clamped = std::clamp(value, min, max);
    // A float that is edited as an integer keeps its fraction, unless it lies beyond what any integer can hold.
    const float exact = stored.As<float>().value_or(0);
    const bool saturated = exact < static_cast<float>(lowest) || exact > static_cast<float>(highest);
    if (clamped != value || saturated)
        info.SetValue(context, clamped);
}

template class NumberAttribute<qint32>;
template class NumberAttribute<float>;

StringAttribute::StringAttribute(QString title, QString initial, int min, int max, WidgetType widgetType,
                                 bool allowFormatters)
    : InputPropertyAttribute(widgetType, std::move(title)), initial(std::move(initial)), min(min), max(max),
      initialIfEmpty(!this->initial.isEmpty()), allowFormatters(allowFormatters)
{}

Error StringAttribute::Validate(const QString& candidate) const
{
    if (candidate.size() < min)
        return Error(Locale::Text<Tags::ErrorBox>("Type at least {min} characters"));
    if (candidate.size() > max)
        return Error(Format("{0} ({1})", Locale::Text<Tags::ErrorBox>("Max String length reached"), max));
    return Error::none;
}

Locale::Symbols StringAttribute::GetSymbols() const
{
    Locale::Symbols symbols = PropertyAttribute::GetSymbols();
    symbols["{initial}"] = initial;
    symbols["{min}"] = ToText(min);
    symbols["{max}"] = ToText(max);
    return symbols;
}

void StringAttribute::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    StoreInitial(initial, info, context);
}

void StringAttribute::SanitiseCurrentValue(const FieldInfo& info, const RecordRef& context) const
{
    const std::optional<QString> text = info.GetValue(context).As<QString>();
    if (!text) {
        AssignInitialValue(info, context);
    } else if (text->size() > max) {
        info.SetValue(context, Cut(*text, max));
    } else if (text->size() < min) {
        AssignInitialValue(info, context);
        Log::Info(
            "String has fewer than the minimum required characters. Reverted it to initial value. This is debatable.");
    }
}

ImageUploadAttribute::ImageUploadAttribute(QString title, QStringList allowedPaths, QString initial, QString filter,
                                           int size, bool allowUserUploaded, QString overwriteFileName)
    : InputPropertyAttribute(WidgetType::ImageUpload, std::move(title)), initial(std::move(initial)),
      allowedPaths(std::move(allowedPaths)), filter(std::move(filter)), size(size),
      allowUserUploaded(allowUserUploaded), overwriteFileName(std::move(overwriteFileName))
{}

Error ImageUploadAttribute::Validate(const QString& filename) const
{
    return filename.isEmpty() ? Error(Locale::Text<Tags::ErrorBox>("Empty string supplied")) : Error::none;
}

Locale::Symbols ImageUploadAttribute::GetSymbols() const
{
    Locale::Symbols symbols = PropertyAttribute::GetSymbols();
    symbols["{size}"] = ToText(size);
    return symbols;
}

void ImageUploadAttribute::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    StoreInitial(initial, info, context);
}

} // namespace ostrel
