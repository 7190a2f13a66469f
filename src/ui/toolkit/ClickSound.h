#pragma once

#include <QObject>

namespace ostrel {

/// Answers every click of a button, whatever becomes of the button's listeners. The button owns it.
class PersistentClick : public QObject
{
public:
    explicit PersistentClick(QObject& button);

    virtual void OnClick() = 0;
};

class ClickSound : public PersistentClick
{
public:
    using PersistentClick::PersistentClick;
    void OnClick() override;
};

/// The sound of going back or closing.
class ClackSound : public ClickSound
{
public:
    using ClickSound::ClickSound;
    void OnClick() override;
};

} // namespace ostrel
