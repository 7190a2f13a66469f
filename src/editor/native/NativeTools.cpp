/*
 * Passes calls on to the one installed device and turns failures into console lines and fallback
 * values. Install sets the owner, and droidTools looks the device up on first use and remembers it
 * for later calls.
 */
#include "editor/native/NativeTools.h"

#include "platform/system/Console.h"
#include "platform/text/Format.h"

namespace ostrel::editor::NativeTools {
namespace {

std::shared_ptr<Device> installed;
Device* _droidTools = nullptr;

const Error noDevice("No device is installed.");

ErrorOr<QVariant> Call(const QString& method, const QVariantList& args)
{
    Device* device = droidTools();
    return device ? device->CallStatic(method, args) : noDevice;
}

} // namespace

void Install(std::shared_ptr<Device> device)
{
    installed = std::move(device);
    // The remembered pointer doesn't own the device. Left in place, it could point to an earlier
    // device that has just been destroyed.
    _droidTools = nullptr;
}

Device* droidTools()
{
    if (_droidTools)
        return _droidTools;

    Console::Line("Loading DroidTools Native Plugin");
    _droidTools = installed.get();
    // A failed lookup leaves the pointer null, so the next call tries again and logs again.
    if (!_droidTools)
        Console::ErrorLine(Format("Unable to load {0}. Exception:{1}", javapackage, noDevice.GetLocalisedError()));
    return _droidTools;
}

QVariant CallStaticForResult(const QString& method)
{
    const ErrorOr<QVariant> result = Call(method, {});
    if (result.HasError())
        Console::ErrorLine(Format("CallStatic {0} v1", method));
    return result.GetValue();
}

void CallStatic(const QString& method, const QVariantList& args)
{
    if (Call(method, args).HasError())
        Console::ErrorLine(Format("CallStatic {0} v2", method));
}

QString GetBuild()
{
    Console::Line("Getting build number...");
    const auto build = CallStatic<QString>("GetBuild");
    // A failed call converts to an empty text, so it ends in this fixed number too.
    return build.isEmpty() ? "1993" : build;
}

Insets GetAndroidSafeArea()
{
    Device* device = droidTools();
    const ErrorOr<Insets> cutout = device ? device->GetDisplayCutout() : noDevice;
    if (cutout.HasValue())
        return cutout.GetValue();

    Console::Line(Format("GetSafeArea triggered Exception {0}", cutout.GetLocalisedError()));
    // Top and bottom stay 0. As this differs from empty insets, HasAndroidSafeArea answers true
    // while no device is installed.
    return {.right = 85, .left = 85};
}

bool HasAndroidSafeArea()
{
    return GetAndroidSafeArea() != Insets();
}

void ExternalDebugCallback(const QString& str)
{
    Console::Line(str);
}

} // namespace ostrel::editor::NativeTools
