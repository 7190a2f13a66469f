/*
 * Gives screen readers a fitting role, name or value for labels, dropdowns and overlays. Install
 * registers Describe with Qt, which calls it when an interface for an object is wanted and then
 * owns the interface it returns.
 */
#include "ui/toolkit/Accessibility.h"

#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/Overlay.h"

#include <QAccessibleWidget>

namespace ostrel::Accessibility {
namespace {

class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Label*>(widget())->PlainText() : QAccessibleWidget::text(kind);
    }
};

class AccessibleDropdown : public QAccessibleWidget
{
public:
    explicit AccessibleDropdown(Dropdown* dropdown) : QAccessibleWidget(dropdown, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        // The chosen option is reported as the value, so the name stays free for what the dropdown
        // is about.
        return kind == QAccessible::Value ? Control().CurrentText() : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        // Pressing goes through click(), so it takes the same path as a real click. Other actions,
        // such as taking the focus, stay with the base.
        if (action == pressAction())
            Control().click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Dropdown& Control() const { return *static_cast<Dropdown*>(widget()); }
};

QAccessibleInterface* Describe(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<Label*>(object))
        return new AccessibleLabel(label);
    if (auto* dropdown = qobject_cast<Dropdown*>(object))
        return new AccessibleDropdown(dropdown);
    if (auto* overlay = qobject_cast<Overlay*>(object))
        return new QAccessibleWidget(overlay, QAccessible::Dialog);
    // Null makes Qt go on to the other factories.
    return nullptr;
}

} // namespace

void Install()
{
    // Qt ignores a factory that it already has, so no guard is needed here.
    QAccessible::installFactory(Describe);
}

} // namespace ostrel::Accessibility
