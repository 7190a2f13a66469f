/*
 * Checks how settings travel between memory and an encrypted file. Constructing Settings loads the
 * file at once, so the tests build a second object on the same folder to see what a Save really
 * stored. A write may finish after Save has returned, which is why some tests process events or
 * trigger the exit path before they look.
 */
#include "foundation/io/FileStreamStrategy.h"
#include "foundation/services/AudioSettings.h"
#include "foundation/settings/BaseGameSettings.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "support/Processes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace ostrel {
namespace {

struct Settings : BaseGameSettings
{
    explicit Settings(const QTemporaryDir& folder) : Settings(folder.path()) {}
    explicit Settings(const QString& directory)
        : BaseGameSettings(std::make_unique<FileStreamStrategy>("s.bin", directory))
    {
        // Loading waits for this constructor body: only here are the fields initialised, so their
        // defaults cannot overwrite loaded values, and virtual calls reach the AsRecord override
        // below.
        Load();
    }

    static const FieldTable<Settings>& Fields()
    {
        static const FieldTable<Settings> fields{FIELD(languageIdent), FIELD(audio)};
        return fields;
    }
    RecordRef AsRecord() override { return *this; }

    QString languageIdent = "en";
    AudioSettings audio;
};

class GameSettingsTest : public testing::Test
{
protected:
    // Must stay above path, whose initialiser reads it; members are initialised in the order of
    // declaration.
    QTemporaryDir folder;
    const QString path = folder.filePath("s.bin");
    ConsoleCapture console;
};

TEST_F(GameSettingsTest, TheFileIsPrivateAndDecryptsWithOpenssl)
{
    Settings(folder).Save();
    const QString key = "5e1a9c03d762b84f21e97a0d96c358b4";
    // Only the first 47 characters are compared, exactly the length of the expected text, so the
    // audio fields after MasterVol do not matter here.
    EXPECT_EQ(RunTool("openssl", {"enc", "-d", "-aes-128-cbc", "-K", key, "-iv", key, "-in", path}).left(47),
              R"({"languageIdent":"en","audio":{"MasterVol":true)");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(GameSettingsTest, TheNewestOfManySavesReachesTheFile)
{
    Settings settings(folder);
    for (const char* ident : {"de", "fr", "ja"}) {
        settings.languageIdent = ident;
        settings.Save();
    }
    // Each poll loads the file afresh while events are processed. Meeting "de" or "fr" on the way
    // is allowed; the wait succeeds only once "ja" is stored.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Settings(folder).languageIdent == "ja"; }, 60'000));
}

TEST_F(GameSettingsTest, ASavePendingAtExitCompletesWithoutTheEventLoop)
{
    Settings settings(folder);
    settings.Save();
    settings.languageIdent = "ko";
    settings.Save();
    // Emitting the signal by hand imitates the end of the application. No events are processed
    // before the file is read back, so the pending "ko" has to be written within this emit.
    emit qApp->destroyed();
    EXPECT_EQ(Settings(folder).languageIdent, "ko");
}

TEST_F(GameSettingsTest, ASaveThatCannotReachTheFileIsToldOnce)
{
    // A plain file occupies the path that the settings use as their directory, so s.bin cannot be
    // created below it.
    WriteFile(folder.filePath("file"), "in the way of a folder");
    Settings settings(folder.filePath("file"));
    QStringList told;
    settings.onSaveFailed = [&](const Error& failure) { told << failure.GetLocalisedError(); };
    settings.Save();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 60'000));
    // One more round of events gives a second report the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Could not write '" + folder.filePath("file/s.bin") + "': "))
        << told[0].toStdString();
}

TEST_F(GameSettingsTest, StoredFieldsReplaceOnlyTheirDefaults)
{
    // The stored record names neither languageIdent nor MasterVol. Both keep their defaults, which
    // shows that a nested record is merged field by field, not replaced whole.
    WriteFile(path, CryptFile().EncryptData(R"({"audio":{"UIVol":false}})").GetValue());
    const Settings settings(folder);
    EXPECT_FALSE(settings.audio.UIVol);
    EXPECT_TRUE(settings.audio.MasterVol);
    EXPECT_EQ(settings.languageIdent, "en");
}

TEST_F(GameSettingsTest, ADamagedFileLeavesTheDefaultsAndNoSecretInTheLog)
{
    const QString json = R"({"languageIdent":"secret"})";
    // In order: an empty file, bytes that are no valid ciphertext, text encrypted with another
    // key, and JSON that lost its closing quote and brace. The last two contain the word "secret"
    // before encryption, so a message that quoted the content would be noticed.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Failed to read data from"},
        {"short", "Unable to load settings from"},
        {CryptFile(QByteArray(32, 'k')).EncryptData(json).GetValue(), "line 66 settings"},
        {CryptFile().EncryptData(json.chopped(2)).GetValue(), "line 66 settings"},
    };
    for (const auto& [bytes, line] : cases) {
        const ConsoleCapture log;
        WriteFile(path, bytes);
        EXPECT_EQ(Settings(folder).languageIdent, "en");
        EXPECT_EQ(log.Count(line), 1);
        EXPECT_EQ(log.Count("secret"), 0);
    }
}

TEST_F(GameSettingsTest, AnUnusableKeySettingDoesNotCostTheFile)
{
    WriteFile(path, "kept");
    qputenv("SCENARIO_CREATOR_SETTINGS_KEY", "abcd");
    Settings(folder).Save();
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run later.
    qunsetenv("SCENARIO_CREATOR_SETTINGS_KEY");
    EXPECT_EQ(ReadFile(path), "kept");
}

TEST(CryptFile, GivesBackExactlyTheText)
{
    const CryptFile crypt;
    for (const QString& text :
         {QString(), QString(15, u'a'), QString(16, u'a'), QString(17, u'a'), QString("größe 地図")}) {
        const QByteArray bytes = crypt.EncryptData(text).GetValue();
        // Padding adds 1 to 16 bytes, so 15 bytes become 16, but 16 become 32 and empty text still
        // fills one block. The size counts UTF-8 bytes: the last sample has 8 characters but 14
        // bytes.
        EXPECT_EQ(bytes.size(), (text.toUtf8().size() / 16 + 1) * 16);
        EXPECT_EQ(crypt.DecryptData(bytes).GetValue(), text);
    }
}

} // namespace
} // namespace ostrel
