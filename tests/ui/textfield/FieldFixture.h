#pragma once

#include "ui/textfield/FixedInputField.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

namespace ostrel {

/// Two text fields in an active window. The second has the focus at first.
class FieldFixture : public testing::Test
{
protected:
    using ContentType = FixedInputField::ContentType;
    using LineType = FixedInputField::LineType;

    FieldFixture()
    {
        FrameClock::SetManual(true);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(&field);
        column->addWidget(&other);
        column->addStretch();
        window.resize(300, 400);
        other.setFocus();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QObject::connect(&field, &FixedInputField::onValueChanged, [this](const QString& text) { events << text; });
        QObject::connect(&field, &FixedInputField::onEndEdit, [this](const QString& text) { events << "end " + text; });
    }

    /// Starts editing the text with the caret at a position, by default at its end.
    void Edit(const QString& text, int caret = FixedInputField::k_MaxTextLength)
    {
        field.SetTextWithoutNotify(text);
        field.setFocus();
        field.SetCaretPosition(caret);
    }

    void UseSeveralLines(LineType type = LineType::MultiLineNewline)
    {
        field.SetLineType(type);
        window.layout()->activate();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&field, key, modifiers); }

    void Type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(ch), {});
    }

    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    void Compose(const QString& composition, const QString& committed = {})
    {
        QInputMethodEvent event(composition, {});
        event.setCommitString(committed);
        QApplication::sendEvent(&field, &event);
    }

    /// Where the caret would stand at a position.
    QPoint PointAt(int position) const { return label.CaretRect(position, 1).center() + label.pos(); }

    /// The changes, and the ends of editing with "end " before them.
    QStringList events;
    QWidget window;
    FixedInputField& field = *new FixedInputField;
    FixedInputField& other = *new FixedInputField;
    FieldLabel& label = field.TextComponent();
};

} // namespace ostrel
