#include "ui/textfield/CaretBlink.h"

#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

constexpr int blinksUntilRest = 8;

} // namespace

CaretBlink::CaretBlink()
{
    timer.callOnTimeout(this, [this] {
        if (--switchesLeft == 0)
            timer.stop();
        emit Switched();
    });
}

void CaretBlink::Restart(float blinksPerSecond)
{
    Stop();
    if (blinksPerSecond <= 0)
        return;
    switchesLeft = 2 * blinksUntilRest;
    timer.start(Saturate<int>(1000 / blinksPerSecond / 2));
}

void CaretBlink::Stop()
{
    timer.stop();
    const bool wasOff = !IsOn();
    switchesLeft = 0;
    if (wasOff)
        emit Switched();
}

} // namespace ostrel
