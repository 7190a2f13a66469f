#include "app/LoadAhead.h"
#include "foundation/settings/CryptFile.h"
#include "platform/resources/Resources.h"

#include <R.h>

#include <QFile>
#include <QFontDatabase>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace ostrel::editor {
namespace {

// The main thread asks at once, as the editor does when the display answers sooner than the thread is done.
TEST(LoadAhead, WhatIsAskedMeanwhileIsAnsweredAsWithout)
{
    const std::jthread ahead = LoadAhead();

    const CryptFile cipher;
    const QString settings = R"({"languageIdent":"de"})";
    EXPECT_EQ(cipher.DecryptData(cipher.EncryptData(settings).GetValue()).GetValue(), settings);
    QFile icon(":/resources/icons/info.svg");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_EQ(Resources::LoadBytes(R::icons::info), icon.readAll());
    EXPECT_TRUE(QFontDatabase::families().contains("Inter"));
}

bool IsLoaded(const QString& library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toUtf8());
}

// The first click on the Load & Publish page must not wait for them, nor the first frame either.
TEST(LoadAfterFirstFrame, LoadsTheNetworkAndArchivesOnceTheWindowIsDrawnAndNotBefore)
{
    const QStringList later = {"libQt6Network.so", "libzip.so"};
    for (const QString& library : later)
        ASSERT_FALSE(IsLoaded(library)) << library.toStdString() << " is loaded with the program";

    QWidget window;
    window.resize(200, 100);
    window.show();
    LoadAfterFirstFrame(window);
    for (const QString& library : later)
        EXPECT_FALSE(IsLoaded(library)) << library.toStdString() << " is loaded before the first frame";

    for (const QString& library : later)
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsLoaded(library); }, 10'000)) << library.toStdString();
}

} // namespace
} // namespace ostrel::editor
