#include "scenarios/attributes/FormField.h"

#include "foundation/csv/FromSpreadsheet.h"
#include "scenarios/attributes/DisplayAttributes.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/attributes/MarkerAttributes.h"

namespace ostrel {

template <class A>
A& FormField::Control()
{
    A* control = Find<A>();
    if (!control)
        qFatal("The table entry of '%s' refines a control that it does not have", qPrintable(Name()));
    return *control;
}

FormField& FormField::Toggle(const char* title, bool initial)
{
    return Add<BooleanAttribute>(title, initial);
}

FormField& FormField::Integer(const char* title, qint32 initial)
{
    return Add<IntegerAttribute>(title, initial);
}

FormField& FormField::Float(const char* title, float initial)
{
    return Add<FloatAttribute>(title, initial);
}

FormField& FormField::Suggest(float min, float max)
{
    if (auto* integer = Find<IntegerAttribute>()) {
        integer->suggestedMin = qRound(min);
        integer->suggestedMax = qRound(max);
    } else {
        Control<FloatAttribute>().suggestedMin = min;
        Control<FloatAttribute>().suggestedMax = max;
    }
    return *this;
}

FormField& FormField::Text(const char* title, const char* initial)
{
    return Add<StringAttribute>(title, initial);
}

FormField& FormField::LongText(const char* title, const char* initial)
{
    return Add<LongStringAttribute>(title, initial);
}

FormField& FormField::Password(const char* title)
{
    Text(title).Control<StringAttribute>().widgetType = WidgetType::PasswordInput;
    return *this;
}

FormField& FormField::Length(int min, int max)
{
    Control<StringAttribute>().min = min;
    Control<StringAttribute>().max = max;
    return *this;
}

FormField& FormField::AllowBraces()
{
    Control<StringAttribute>().allowFormatters = true;
    return *this;
}

FormField& FormField::AddDropdown(const char* title, DropdownAttribute::SourceType sourceType, int initialIndex)
{
    Add<DropdownAttribute>(title, sourceType).Control<DropdownAttribute>().initialIndex = initialIndex;
    return *this;
}

FormField& FormField::IconColor(const char* hex)
{
    Control<DropdownAttribute>().iconColorHex = hex;
    return *this;
}

FormField& FormField::KeepBaseIconColor()
{
    Control<DropdownAttribute>().changeBaseIconColor = false;
    return *this;
}

FormField& FormField::Image(const char* title, const char* initial)
{
    return Add<ImageUploadAttribute>(title, QStringList(), initial);
}

FormField& FormField::From(const char* folder, const char* filter)
{
    Control<ImageUploadAttribute>().allowedPaths.append(folder);
    Control<ImageUploadAttribute>().filter = filter;
    return *this;
}

FormField& FormField::Size(int pixels)
{
    Control<ImageUploadAttribute>().size = pixels;
    return *this;
}

FormField& FormField::NoUpload()
{
    Control<ImageUploadAttribute>().allowUserUploaded = false;
    return *this;
}

FormField& FormField::StoredAs(const char* fileName)
{
    Control<ImageUploadAttribute>().overwriteFileName = fileName;
    return *this;
}

FormField& FormField::Help(const char* text)
{
    return Add<DescriptionAttribute>(text);
}

FormField& FormField::Warning(const char* text)
{
    return Add<WarningAttribute>(text);
}

FormField& FormField::Advanced()
{
    return Add<AdvancedAttribute>();
}

FormField& FormField::CustomLoader()
{
    return Add<CustomLoaderAttribute>();
}

FormField& FormField::Column()
{
    return Add<FromSpreadsheet>();
}

FieldInfo Section(const char* title)
{
    return FieldInfo(std::make_shared<SecondarySectionAttribute>(title));
}

FieldInfo SectionHeader(const char* title)
{
    return FieldInfo(std::make_shared<SectionHeaderAttribute>(title));
}

FieldInfo CopyText(const char* text)
{
    return FieldInfo(std::make_shared<CopyAttribute>(text));
}

} // namespace ostrel
