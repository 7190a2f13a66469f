#pragma once

#include "platform/resources/Sprite.h"
#include "scenarios/attributes/PropertyAttribute.h"

#include <functional>
#include <vector>

namespace ostrel {

/// A block of text, which is held in `title`.
struct CopyAttribute : NonInputPropertyAttribute
{
    explicit CopyAttribute(QString text, VariableLevel level = VariableLevel::Recommended,
                           WidgetType widgetType = WidgetType::Copy, Wording wording = Wording::Translated)
        : NonInputPropertyAttribute(widgetType, level, std::move(text), {}, wording)
    {}

    void SetText(QString text) { title = std::move(text); }
};

/// A block of text beside a built-in icon.
struct ContextualAttribute : CopyAttribute
{
    ContextualAttribute(QString text, QString image, VariableLevel level = VariableLevel::Recommended,
                        WidgetType widgetType = WidgetType::Contextual)
        : CopyAttribute(std::move(text), level, widgetType), image(std::move(image))
    {}

    QString image;
};

struct SectionHeaderAttribute : NonInputPropertyAttribute
{
    explicit SectionHeaderAttribute(QString title, VariableLevel level = VariableLevel::Recommended,
                                    WidgetType widgetType = WidgetType::Header, Wording wording = Wording::Translated)
        : NonInputPropertyAttribute(widgetType, level, std::move(title), {}, wording)
    {}
};

/// The heading of a group of controls.
struct SecondarySectionAttribute : NonInputPropertyAttribute
{
    explicit SecondarySectionAttribute(QString title, QString description = {},
                                       VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::SecondarySection, level, std::move(title), std::move(description))
    {}
};

struct DividerAttribute : NonInputPropertyAttribute
{
    explicit DividerAttribute(VariableLevel level = VariableLevel::Recommended,
                              WidgetType widgetType = WidgetType::Divider)
        : NonInputPropertyAttribute(widgetType, level)
    {}
};

struct ButtonAttribute : NonInputPropertyAttribute
{
    using Action = std::function<void()>;
    /// How the row stands out from the links around it: as the main action of its form, or in the danger colour for
    /// an action that destroys something that cannot be got back.
    enum class Emphasis { Link, Primary, Destroys };

    ButtonAttribute(WidgetType widgetType, QString title, QString icon, Action onClick,
                    VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(widgetType, level, std::move(title)), icon(std::move(icon)),
          onClick(std::move(onClick))
    {}
    ButtonAttribute(WidgetType widgetType, QString title, Action onClick,
                    VariableLevel level = VariableLevel::Recommended)
        : ButtonAttribute(widgetType, std::move(title), QString(), std::move(onClick), level)
    {}
    ButtonAttribute(QString title, QString icon, Action onClick, VariableLevel level = VariableLevel::Recommended)
        : ButtonAttribute(WidgetType::Button, std::move(title), std::move(icon), std::move(onClick), level)
    {}
    ButtonAttribute(QString title, QString icon, VariableLevel level = VariableLevel::Recommended)
        : ButtonAttribute(std::move(title), std::move(icon), Action(), level)
    {}

    /// A built-in resource; empty for none.
    QString icon;
    /// May be empty.
    Action onClick;
    Emphasis emphasis = Emphasis::Link;
};

/// A grid of labelled pictures.
struct GridAttribute : NonInputPropertyAttribute
{
    struct Cell
    {
        Sprite sprite;
        QString label;
        float alpha;
    };

    explicit GridAttribute(VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::Grid, level)
    {}

    void AddImageLabel(Sprite sprite, QString label, float alpha = 1)
    {
        cells.push_back({std::move(sprite), std::move(label), alpha});
    }

    std::vector<Cell> cells;
};

struct SingleImageAttribute : NonInputPropertyAttribute
{
    explicit SingleImageAttribute(Sprite sprite, VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::SingleImage, level), sprite(std::move(sprite))
    {}

    Sprite sprite;
};

struct SpinnerAttribute : NonInputPropertyAttribute
{
    explicit SpinnerAttribute(VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::Spinner, level)
    {}
};

/// A row that opens a link.
struct VideoAttribute : NonInputPropertyAttribute
{
    VideoAttribute(QString title, QString description, QString url, VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::Video, level, std::move(title), std::move(description)),
          url(std::move(url))
    {}

    QString url;
};

} // namespace ostrel
