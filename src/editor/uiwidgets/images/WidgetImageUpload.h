#pragma once

#include "editor/uiwidgets/Widget.h"
#include "platform/resources/Sprite.h"
#include "scenarios/attributes/InputAttributes.h"

namespace ostrel {
class Image;
}

namespace ostrel::editor {

/// Shows the picture of an image field, on a button that has an `ImageField` choose another.
class WidgetImageUpload : public GenericWidget<ImageUploadAttribute>
{
public:
    explicit WidgetImageUpload(WidgetType type);

    void GoEdit() const;

private:
    /// In the row that shows the field by now; if none does, in a dialog.
    static void ShowErrorOf(const FieldBinding& field, const Error& error);

    void SetTypedAttribute() override;
    void ShowStored(const QString& reference);
    void ShowInitial();

    /// Stands in for a picture that cannot be loaded.
    const Sprite defaultImg;
    Image* const preview;
};

} // namespace ostrel::editor
