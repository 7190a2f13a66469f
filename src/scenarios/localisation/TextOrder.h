#pragma once

#include <QCollator>

namespace ostrel {

/// Compares titles as a reader of the device's language would sort them.
inline QCollator TextOrder()
{
    // The "C" locale has no language, and would put "Zebra" before "apple".
    const QLocale device;
    return QCollator(device.language() == QLocale::C ? QLocale(QLocale::English) : device);
}

} // namespace ostrel
