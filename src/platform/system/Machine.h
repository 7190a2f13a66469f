#pragma once

#include <QString>

namespace ostrel {

/// Facts about the computer, for reports. What the system does not tell stays empty.
struct Machine
{
    static Machine Describe();

    QString name;
    QString model;
    QString operatingSystem;
    QString processor;
    qint64 memoryMegabytes = 0;

    // The processor does all drawing, so there are no shaders and no memory of a graphics card.
    QString graphicsDevice;
    int maxTextureSize = 0;
    int shaderLevel = 0;
    int graphicsMegabytes = 0;
};

} // namespace ostrel
