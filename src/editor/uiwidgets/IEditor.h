#pragma once

#include "foundation/error/Error.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrel {
class Scenario;
using ScenarioPtr = std::shared_ptr<Scenario>;
} // namespace ostrel

namespace ostrel::editor {

class Device;

/// How a save goes about it. A plain save leaves its failures to the caller.
struct SaveOptions
{
    /// A failure is shown with the offer to retry, and a retry reports again.
    bool showErrors = false;
    /// Into a copy among the temporary files, which leaves the scenario's folder and its unsaved changes alone.
    bool temporary = false;
};

/// What a form row may ask of the controller, which it finds among its parents.
class IEditor
{
public:
    using OnSaved = std::function<void(const std::vector<Error>& errors)>;

    virtual ~IEditor() = default;

    /// The scenario being edited; null while none is open.
    virtual const ScenarioPtr& OpenScenario() const = 0;
    /// Saves the open scenario behind a popup and then reports the errors, of which a clean save has none.
    virtual void Save(const OnSaved& onCompleteCallback, SaveOptions options = {}) = 0;
    /// Null until the controller has started.
    virtual Device* CurrentActivity() const = 0;
    /// Whether this is the mobile layout, and not the desktop one.
    virtual bool IsMobile() const = 0;
};

} // namespace ostrel::editor
