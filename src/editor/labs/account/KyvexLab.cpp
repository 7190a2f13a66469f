/*
 * Turns the Form that a derived page describes into the rows of the left column, and runs its
 * first command when the last text field is submitted. GetLeftAttributes empties the record, asks
 * for the form and notes mainAction and lastTextField, which OnSubmitted later compares with the
 * field that sent the signal.
 */
#include "editor/labs/account/KyvexLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "scenarios/attributes/DisplayAttributes.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

KyvexLab::KyvexLab(DudiveroDovorid& controller) : Lab(controller, Locale::T<Tags::LabTitle>("Ostrel Kyvex"))
{
    // What is sent must be what the user sees, and never an earlier text that was still valid.
    connect(controller.left, &WidgetSystem::onWidgetRefusedValue, this, [this](const FieldBinding& field) {
        // The left column serves other pages too, and this connection lasts as long as the lab, so
        // fields of other records must be passed over.
        if (field.storage == Variables())
            field.bundle->info->SetValue(field.storage, QString());
    });
    connect(controller.left, &WidgetSystem::onWidgetSubmitted, this, &KyvexLab::OnSubmitted);
}

AttributesContexts KyvexLab::GetLeftAttributes(const ScenarioPtr&)
{
    AttributeBundleGenerator::AssignInitialValues(Variables());
    const Form form = GetForm();

    Bundles buttons;
    for (const auto& [title, action] : form.commands)
        buttons.push_back(AttributeBundle::CreateButton(title, {}, action));
    if (!buttons.empty())
        buttons.front()->MetaAs<ButtonAttribute>()->emphasis = ButtonAttribute::Emphasis::Primary;
    mainAction = form.commands.empty() ? nullptr : form.commands.front().action;
    lastTextField = nullptr;
    // The last match wins: with an email, a password and a toggle it is the password. Rows without
    // info are skipped.
    for (const BundlePtr& field : form.fields)
        if (field->info &&
            (field->meta->widgetType == WidgetType::TextInput || field->meta->widgetType == WidgetType::PasswordInput))
            lastTextField = field->info;
    return {AttributesContext(Bundles{AttributeBundle::CreateHeader(form.header), AttributeBundle::CreateDivider(),
                                      AttributeBundle::CreateCopy(form.explanation)}),
            AttributesContext(Variables(), form.fields), AttributesContext(buttons)};
}

void KyvexLab::OnSubmitted(const FieldBinding& field)
{
    if (field.storage == Variables() && field.bundle->info == lastTextField && mainAction)
        mainAction();
}

void KyvexLab::OnLabWillClose(const ScenarioPtr&)
{
    // Typed passwords do not stay in the record after the page is left.
    AttributeBundleGenerator::AssignInitialValues(Variables());
}

Bundles KyvexLab::FieldRows()
{
    return AttributeBundleGenerator::Extract(Variables().Fields());
}

server::OstrelUser& KyvexLab::User() const
{
    return dudiveroDovorid.user;
}

const Labs2d& KyvexLab::Pages() const
{
    // The cast is unchecked, so this may be called only where the controller's labs are a Labs2d.
    return static_cast<const Labs2d&>(*dudiveroDovorid.labs);
}

void KyvexLab::ShowError(const QString& description)
{
    Dialogs::Acknowledge(Locale::Text<Tags::PopupTitle>("Error"), description);
}

} // namespace ostrel::editor
