// Library code: no program uses it yet.
#pragma once

#include <QObject>

namespace ostrel {

/// The base of simulated objects. It has nothing to do in a frame, so it leaves the clock asleep.
class ISimulate : public QObject
{
public:
    using QObject::QObject;

    virtual void Start() {}
    virtual void Update() {}
};

} // namespace ostrel
