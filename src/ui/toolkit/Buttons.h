#pragma once

#include "ui/toolkit/Button.h"
#include "ui/toolkit/CanvasGroup.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/LocalizedText.h"

#include <QPointer>

namespace ostrel {

/// A square button that shows a glyph.
class IconButton : public Button
{
    Q_OBJECT

public:
    /// The name is the tool tip and the accessible name; it follows the language.
    IconButton(Kind kind, Sprite sprite, const QString& englishName, QWidget* parent = nullptr);

    Image* const icon;
};

/// A button that shows a text, which is also its accessible name unless another is set.
class LabelButton : public Button
{
    Q_OBJECT

public:
    explicit LabelButton(Kind kind, const QString& englishText = {}, QWidget* parent = nullptr);

    CanvasGroup& canvasGroup() { return CanvasGroup::Of(*this); }
    /// The content is centred until this is called.
    void AlignLeft();
    void AlignCenter();

    /// Absent once deleted.
    const QPointer<LocalizedText> label;
};

/// A button with a glyph before its text. The glyph takes no room while it has no sprite.
class LabelIconButton : public LabelButton
{
    Q_OBJECT

public:
    explicit LabelIconButton(Kind kind, const QString& englishText = {}, Sprite sprite = {}, QWidget* parent = nullptr);

    /// A new button with this one's kind, name, parts and content, but none of its actions.
    LabelIconButton* Clone(QWidget* parent) const;

    /// Absent once deleted.
    const QPointer<Image> icon;
};

/// A picture above a caption.
class LabelIcon : public QWidget
{
    Q_OBJECT

public:
    explicit LabelIcon(QWidget* parent = nullptr);

    CanvasGroup& canvasGroup() { return CanvasGroup::Of(*this); }

    Label* const label;
    Image* const icon;
};

} // namespace ostrel
