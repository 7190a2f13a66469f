#include "app/LoadAhead.h"
#include "foundation/settings/CryptFile.h"
#include "platform/resources/Resources.h"

#include <R.h>

#include <QFile>
#include <QFontDatabase>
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

} // namespace
} // namespace ostrel::editor
