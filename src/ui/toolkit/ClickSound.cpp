/*
 * Ties a sound to a button's clicked signal: the base class connects, and the derived classes
 * choose the sound.
 */
#include "ui/toolkit/ClickSound.h"

#include "foundation/audio/SoundController.h"
#include "foundation/logging/Log.h"

#include <QAbstractButton>

namespace ostrel {

PersistentClick::PersistentClick(QObject& button) : QObject(&button)
{
    // OnClick is virtual, so the connection reaches the derived class's override.
    if (const auto* clickable = qobject_cast<QAbstractButton*>(&button))
        connect(clickable, &QAbstractButton::clicked, this, &PersistentClick::OnClick);
    else
        Log::Warning("ClickSound component requires a button.");
}

void ClickSound::OnClick()
{
    SoundController::Click();
}

void ClackSound::OnClick()
{
    SoundController::Clack();
}

} // namespace ostrel
