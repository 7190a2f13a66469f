#pragma once

#include "platform/resources/Sprite.h"
#include "ui/toolkit/Button.h"

#include <QPointer>

namespace ostrel {

class DropdownList;
class Image;
class Label;

/// Picks one of a list of options. The list opens inside the window, above everything else. Neither the wheel nor an
/// arrow key changes the value while it is closed.
class Dropdown : public Button
{
    Q_OBJECT

public:
    struct Option
    {
        QString text;
        /// Shown on a dark plate, so white glyphs and pictures both work.
        Sprite image;
        /// Gives the colour of the image, when it is about to be shown. A dark one gets a light plate.
        std::function<QColor()> tint;
    };

    explicit Dropdown(QWidget* parent = nullptr);
    ~Dropdown() override;

    const std::vector<Option>& Options() const { return options; }
    /// Closes the list and keeps the value within the options, without notice.
    void SetOptions(std::vector<Option> newOptions);

    int Value() const { return value; }
    /// An index outside the options is taken as the nearest one.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    QString CurrentText() const;

    /// Whether the closed control shows the chosen option's image too; at first it does not.
    void SetShowsImage(bool shows);

    void Open();
    void Close();
    bool IsOpen() const;

    QSize sizeHint() const override;

signals:
    /// The value has changed, by the user's choice or by `SetValue`.
    void ValueChanged(int index);

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Option> options;
    int value = 0;
    bool showsImage = false;
    Image* const image;
    Label* const caption;
    QPointer<DropdownList> list;
};

} // namespace ostrel
