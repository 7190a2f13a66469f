#pragma once

#include <QLineEdit>

namespace ostrel {

/// A one-line field for a number. It takes any text, so that its owner can say what is wrong with it.
/// `textChanged` reports every change, the program's too.
class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    explicit NumberField(QWidget* parent = nullptr);

    /// Draws the frame in the danger colour.
    void SetHasError(bool value);

    QSize sizeHint() const override;

signals:
    /// The user pressed Enter or left the field.
    void EditingEnded(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasError = false;
};

} // namespace ostrel
