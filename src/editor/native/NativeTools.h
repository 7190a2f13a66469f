#pragma once

#include "editor/native/Device.h"

#include <memory>

/// The bridge to the device. It belongs to the main thread and logs to the console directly.
namespace ostrel::editor::NativeTools {

inline constexpr const char* javapackage = "zir.ivurovevadazidu.vedurer.arar.AzodEvevured";

/// Says which device the program runs on.
void Install(std::shared_ptr<Device> device);
/// Null, with a complaint, while none is installed.
Device* droidTools();

/// The result of a static method of the activity's class; invalid if the call failed.
QVariant CallStaticForResult(const QString& method);

template <class T>
T CallStatic(const QString& method)
{
    return CallStaticForResult(method).value<T>();
}

void CallStatic(const QString& method, const QVariantList& args);

QString GetBuild();

/// A device that cannot say is taken to have a cut-out at either side.
Insets GetAndroidSafeArea();
bool HasAndroidSafeArea();

using ExternalStringFunction = void (*)(const QString& text);
void ExternalDebugCallback(const QString& str);

// Entry points that only iOS implements. Everywhere else they give these fixed answers. ZazodAra is the game
// (docs/glossary.md).
// clang-format off
inline int CheckBraskInstalled() { return -1; }
inline void OpenZazodAra() {}
inline int LaunchScenario(const QString& /*addFile*/) { return 0; }
inline void SetDebugFunction(const QString&) {}
inline void SetDebugFunction(ExternalStringFunction) {}
inline void SelectImageDialog(ExternalStringFunction = nullptr) {}
inline int ExportLanguageFile(const QString& /*file*/, const QString& /*subject*/, const QString& /*body*/) { return 121; }
inline int ExportScenario(const QString& /*file*/, const QString& /*subject*/, const QString& /*body*/) { return 121; }
inline QString GetDesiredLanguages() { return "NA"; }
inline void Free(const QString&) {}
// clang-format on

} // namespace ostrel::editor::NativeTools
