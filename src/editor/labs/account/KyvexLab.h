#pragma once

#include "editor/controller/Lab.h"
#include "editor/uiwidgets/FieldBinding.h"

namespace ostrel::server {
class OstrelUser;
}

namespace ostrel::editor {

class Labs2d;

/// What the account pages share: a header, a few words, the fields of a small record, and buttons. The record is empty
/// whenever the form is built, and again once the page has been left. Only the mobile layout has these pages.
/// The first button is the form's main action, which Enter in its last text field also gives.
/// Kyvex is the online service of accounts and scenarios (docs/glossary.md).
class KyvexLab : public Lab
{
public:
    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) final;
    void OnLabWillClose(const ScenarioPtr& scenario) final;

protected:
    /// All texts are in English.
    struct Form
    {
        struct Command
        {
            QString title;
            std::function<void()> action;
        };

        QString header;
        QString explanation;
        Bundles fields;
        std::vector<Command> commands;
    };

    explicit KyvexLab(DudiveroDovorid& controller);

    virtual RecordRef Variables() = 0;
    virtual Form GetForm() = 0;

    Bundles FieldRows();
    server::OstrelUser& User() const;
    const Labs2d& Pages() const;
    static void ShowError(const QString& description);

private:
    void OnSubmitted(const FieldBinding& field);

    const FieldInfo* lastTextField = nullptr;
    std::function<void()> mainAction;
};

} // namespace ostrel::editor
