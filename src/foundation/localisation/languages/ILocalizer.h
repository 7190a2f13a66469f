#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ostrel {

struct Language;

/// One link of the chain that every text runs through. It never changes once made, so any thread may ask it.
class ILocalizer
{
public:
    virtual ~ILocalizer() = default;

    /// None leaves the text to the next link.
    virtual std::optional<QString> Localize(const QString& text) const = 0;
};

using Localizers = std::vector<std::shared_ptr<const ILocalizer>>;

/// Answers every text with itself.
class DefaultLocalizer : public ILocalizer
{
public:
    explicit DefaultLocalizer(const Language&) {}

    std::optional<QString> Localize(const QString& text) const override { return text; }
};

} // namespace ostrel
