/*
 * Drives the image fields of the editor from the click on a field to the picture shown in it. A
 * test opens a field's selection and presses Import, which leaves a callback in the device; the
 * test answers it with a path and waits for the work to finish. The picture is then stored in the
 * scenario's images folder, and the field takes its name at once or when its cell is chosen.
 * Checks compare three places that must agree: the value in the scenario, the stored file and the
 * preview. The tests at the end call the naming and storing functions without an editor.
 */
#include "editor/uiwidgets/images/ImageField.h"
#include "editor/uiwidgets/images/ImageFiles.h"
#include "support/Files.h"
#include "support/editor/EditorTest.h"
#include "ui/popup/GridPopup.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace ostrel::editor {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::Truly;

const QString scenarioIcon = "Scenario Icon";
const QString portrait = "Custom Governor Portrait";

// The prefix is captured by value because the matcher outlives the argument it was made from.
auto Begins(const QString& start)
{
    return Truly([=](const QString& text) { return text.startsWith(start); });
}

class ImagesJourney : public EditorTest
{
protected:
    // Saves first because a field of an unsaved scenario asks for a save instead of opening the
    // selection. A popup left by the save would be in the way of the next click, so it is closed.
    void StartSaved(EditorLayout layout = EditorLayout::Mobile)
    {
        Start(layout);
        NewScenario();
        Click("Editor Mode");
        Command("Save");
        if (Popup* popup = Popup::Current())
            popup->CloseAndDestroy();
    }

    // The bytes are PNG whatever the name ends in, so "abc.jpg" is a PNG too. The name may contain
    // a folder, which lets two files share a name. One flat colour lets a single pixel tell later
    // which picture was stored.
    QString PictureFile(const QString& name, const QColor& color, QSize size = {300, 300}) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        QBuffer png;
        picture.save(&png, "PNG");
        WriteFile(gallery.filePath(name), png.data());
        return gallery.filePath(name);
    }

    // Leaves the device waiting for an answer, so one of the Pick methods has to follow before the
    // import goes on.
    void OpenPicker(const QString& field)
    {
        Click(field);
        Answer("Import");
    }

    void PickOnPhone(const QString& path)
    {
        // The callback is taken out before it is called, so one answer cannot serve twice and a
        // picker opened meanwhile keeps its own callback. The path is the third part after two
        // numbers and may itself contain "||".
        std::exchange(device->answerImage, {})("1||1||" + path);
        AwaitWork();
    }

    void PickOnDesktop(const QStringList& paths)
    {
        std::exchange(device->answerImageFiles, {})(paths);
        AwaitWork();
    }

    // Needs an open popup. Hidden cells are left out, and the order is that of the child widgets,
    // on which the checks of the first cells rely.
    static QStringList Cells()
    {
        QStringList names;
        for (GridPopupCell* cell : Popup::Current()->findChildren<GridPopupCell*>())
            if (cell->isVisible())
                names.append(screen::NameOf(*cell));
        return names;
    }

    static void ChooseCell(const QString& name) { user::Click(*Popup::Current(), name); }
    Sprite Preview(const QString& field) { return Control(field).findChild<Image*>()->GetSprite(); }
    // Decodes as PNG even for a name like "my__face.jpg", because pictures are stored as PNG under
    // any name. Other bytes give a null image, which fails the checks of size.
    QImage Stored(const QString& name) const { return QImage::fromData(Saved("images/" + name), "PNG"); }
    // Hidden files are included so that a leftover temporary file would fail the checks. The
    // entries come sorted by name.
    QStringList StoredNames() const { return QDir(Open().GetImagesDirectory()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir gallery;
};

TEST_F(ImagesJourney, ANewScenarioIsSavedBeforeItsIconIsChosen)
{
    NewScenario();
    Click(scenarioIcon);
    EXPECT_EQ(screen::OpenPopup().title, "Unsaved Scenario");
    Answer("Save");
    ASSERT_EQ(screen::OpenPopup().title, "Image Selection");
    // The scenario's own icon file is not offered as a choice, although a save puts it in the
    // folder.
    EXPECT_THAT(Cells(), Not(Contains("preview.png")));

    ChooseCell("cave");
    EXPECT_FALSE(screen::OpenPopup());
    // The scenario keeps the name with its folder, while the sprite carries the bare name.
    EXPECT_EQ(Open().meta.preview, "events/cave");
    EXPECT_EQ(Preview(scenarioIcon).Name(), "cave");
    EXPECT_TRUE(editor->HasUnsavedChanges());
}

TEST_F(ImagesJourney, AFieldOffersWhatItsFilterMatchesAndWhatWasJustImported)
{
    StartSaved();
    Click("Add Tactic or Feature");
    Click("Icon Corner");
    // Each also accepts an empty list; choosing "corner_1" next proves that there are cells.
    EXPECT_THAT(Cells(), Each(testing::AnyOf(Begins("corner_"), Begins("blank_"))));
    ChooseCell("corner_1");
    EXPECT_EQ(Open().overview.perks.back()->iconCorner, "techoverlays/corner_1");

    OpenPicker("Icon Corner");
    PickOnPhone(PictureFile("badge.png", Qt::red));
    // An import is offered first even though "badge.png" does not match the filter of the field.
    EXPECT_EQ(Cells().first(), "badge.png");
}

TEST_F(ImagesJourney, TheEmptyOverlayShowsTheSignForNoneUnderItsOwnName)
{
    // Something is drawn, so that the square does not read as a picture that failed to load.
    const auto hasInk = [](const Sprite& sprite) {
        // ARGB32 gives every pixel an alpha value to read, and one pixel that is not fully
        // transparent is enough.
        const QImage drawn = sprite.Pixmap({16, 16}, Qt::white).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    StartSaved();
    Click("Add Tactic or Feature");
    EXPECT_EQ(Preview("Icon Corner").Name(), "blank_40");
    EXPECT_TRUE(hasInk(Preview("Icon Corner")));

    Click("Icon Corner");
    const auto* blank = screen::Find<GridPopupCell>(*Popup::Current(), "blank_40");
    ASSERT_TRUE(blank);
    EXPECT_TRUE(hasInk(blank->preview->GetSprite()));
    ChooseCell("blank_40");
    EXPECT_EQ(Open().overview.perks.back()->iconCorner, "techoverlays/blank_40");
}

TEST_F(ImagesJourney, AnImportIsScaledDownAndGoesToItsFieldAfterTheRowWasRecycled)
{
    StartSaved();
    OpenPicker(portrait);
    // Rebuilds the rows while the picker is open, so the widget that asked for the picture may
    // serve another field when the answer comes. The import must follow the field's data, not the
    // widget.
    editor->left->RefreshContent(Scroll::ToTop);
    PickOnPhone(PictureFile("my||face.jpg", Qt::red, {1000, 500}));
    // The longer side shrinks to 128 and the shape is kept: 1000 x 500 becomes 128 x 64. The "||"
    // of the name has become "__".
    EXPECT_EQ(Stored("my__face.jpg").size(), QSize(128, 64));
    EXPECT_EQ(Cells().first(), "my__face.jpg");

    ChooseCell("my__face.jpg");
    EXPECT_EQ(Open().overview.custom_gov_icon, "my__face.jpg");
    // The other image field is untouched, so the import did not stray to it.
    EXPECT_EQ(Open().meta.preview, "preview.png");
    EXPECT_EQ(Preview(portrait).Size(), QSize(128, 64));
}

TEST_F(ImagesJourney, AnotherIconUnderTheSameNameShowsAndCountsAsAChange)
{
    StartSaved();
    const QByteArray before = Saved("images/preview.png");
    OpenPicker(scenarioIcon);
    PickOnPhone(PictureFile("preview.png", Qt::blue));
    // Importing alone changes neither the icon nor the saved state. The file goes to
    // "preview_imported.png", since "preview.png" belongs to the icon in use.
    EXPECT_EQ(Saved("images/preview.png"), before);
    EXPECT_FALSE(editor->HasUnsavedChanges());

    ChooseCell("preview_imported.png");
    // The name stays the same and only the bytes differ, so comparing names would find no change.
    // The preview has to show the new pixels, which a picture cached by name would not.
    EXPECT_EQ(Open().meta.preview, "preview.png");
    EXPECT_EQ(Stored("preview.png").size(), QSize(200, 200));
    EXPECT_EQ(Preview(scenarioIcon).Texture().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(editor->HasUnsavedChanges());
}

TEST_F(ImagesJourney, FailuresAreShownAndLeaveTheFolderAsItWas)
{
    StartSaved();
    const QByteArray before = Saved("images/preview.png");
    WriteFile(gallery.filePath("broken.png"), "not a picture");
    OpenPicker(scenarioIcon);
    PickOnPhone(gallery.filePath("broken.png"));
    EXPECT_EQ(screen::OpenPopup().title, "Error");
    Answer("Close");
    // Neither the broken file nor a partial copy of it is left behind.
    EXPECT_THAT(StoredNames(), ElementsAre("preview.png"));

    OpenPicker(scenarioIcon);
    PickOnPhone(PictureFile("gone.png", Qt::red));
    // Removed after the selection has listed it, so the failure comes when the cell is chosen and
    // not on import.
    QFile::remove(Open().GetImagesDirectory() + "/gone.png");
    ChooseCell("gone.png");
    EXPECT_THAT(screen::Texts(*editor), Contains(Begins("Failed to read all bytes")));
    EXPECT_EQ(Saved("images/preview.png"), before);
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

TEST_F(ImagesJourney, ClosingTheSelectionDropsTheLoadsOnTheirWay)
{
    StartSaved();
    // A file that fails to load: if its result were still handled after the closing, it could
    // bring up an error.
    WriteFile(Open().GetImagesDirectory() + "/broken.png", "not a picture");
    static_cast<Button&>(Control(scenarioIcon)).click();
    // Closed with no wait after the click, so the loads have not been waited for.
    Popup::Current()->closeButton->click();
    AwaitWork();
    EXPECT_FALSE(screen::OpenPopup());
}

TEST_F(ImagesJourney, TheDesktopChoosesASingleFileAndOffersSeveral)
{
    StartSaved(EditorLayout::Desktop);
    OpenPicker(portrait);
    PickOnDesktop({PictureFile("abc.jpg", Qt::red)});
    // On the desktop the stored name is a hash of the file's name without its extension, here of
    // "abc", and it ends in ".png" even for a picked ".jpg".
    const QString hashOfAbc = "900150983cd24fb0d6963f7d28e17f72.png";
    // A single file is taken straight into the field and no selection stays open.
    EXPECT_EQ(Open().overview.custom_gov_icon, hashOfAbc);
    EXPECT_FALSE(screen::OpenPopup());

    const QByteArray before = Saved("images/preview.png");
    OpenPicker(scenarioIcon);
    PickOnDesktop({PictureFile("a.png", Qt::green), PictureFile("b.png", Qt::blue)});
    EXPECT_EQ(Saved("images/preview.png"), before);
    // Several files are only offered. The portrait imported before stands between them because the
    // list is sorted by the hashed names.
    EXPECT_THAT(Cells().first(3), ElementsAre(Begins("0cc175b9"), hashOfAbc, Begins("92eb5ffe")));

    // The selection is still open, so Import can be pressed again without clicking the field.
    Answer("Import");
    PickOnDesktop({gallery.filePath("a.png")});
    EXPECT_EQ(Preview(scenarioIcon).Texture().pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(ImagesJourney, TheFileDialogIsTitledByTheFieldItPicksFor)
{
    for (const EditorLayout layout : {EditorLayout::Mobile, EditorLayout::Desktop}) {
        StartSaved(layout);
        for (const QString& field : {scenarioIcon, portrait}) {
            // Cleared so that the title of the round before cannot satisfy the check.
            device->pickerTitle.clear();
            OpenPicker(field);
            EXPECT_EQ(device->pickerTitle, field) << (layout == EditorLayout::Desktop ? "desktop" : "phone");
            // The picker is never answered here, so a selection may still be open and would cover
            // the next field.
            if (Popup* selection = Popup::Current())
                selection->CloseAndDestroy();
        }
    }
}

TEST_F(ImagesJourney, TheIosPickerNamesAPictureByItsContentAndDeletesItsCopy)
{
    StartSaved();
    const auto* row = static_cast<Widget*>(Control(portrait).parentWidget());
    const QString path = PictureFile("picked.png", Qt::red);
    // Computed before the import, because the import deletes the file.
    const QString name = ImageFiles::GetMD5Hash(ReadFile(path)) + ".png";

    // The field is a temporary that is gone when the static callback runs, so the pick must not
    // depend on it. The handler given to it must not be called.
    ImageField(*editor->left->GetAttribute(row->DataIndex()), [](auto&, auto&) { FAIL(); }).GoUploadiOS();
    ImageField::iOSImageCallback("300.0||300.0||" + path);
    EXPECT_EQ(Open().overview.custom_gov_icon, name);
    EXPECT_EQ(Stored(name).size(), QSize(128, 128));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ImagesJourney, AnotherPictureUnderANameInUseTakesAFreeOneAndTheSamePictureSharesIt)
{
    StartSaved();
    OpenPicker(portrait);
    PickOnPhone(PictureFile("first/photo.png", Qt::red));
    ChooseCell("photo.png");
    // Saved with the red portrait in use, so that the last check tells whether later imports alone
    // count as a change.
    Command("Save");

    // The same picture is the same bytes only when it is stored at the same size.
    for (const auto& [field, folder, color, name] : {std::tuple{scenarioIcon, "second", Qt::blue, "photo_2.png"},
                                                     std::tuple{portrait, "third", Qt::green, "photo_3.png"},
                                                     std::tuple{portrait, "again", Qt::red, "photo.png"}}) {
        // Blue finds "photo.png" taken by red and becomes "photo_2.png"; green finds both taken
        // and becomes "photo_3.png"; red for the portrait again yields the bytes of "photo.png"
        // and shares that file.
        OpenPicker(field);
        PickOnPhone(PictureFile(QString(folder) + "/photo.png", color));
        EXPECT_THAT(Cells(), Contains(name));
        EXPECT_EQ(Stored(name).pixelColor(5, 5), QColor(color));
        // Closed without a choice, so the fields keep their pictures while the imported files stay
        // in the folder.
        Popup::Current()->closeButton->click();
    }
    EXPECT_THAT(StoredNames(), ElementsAre("photo.png", "photo_2.png", "photo_3.png", "preview.png"));
    EXPECT_EQ(Preview(portrait).Texture().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

TEST_F(ImagesJourney, OnTheDesktopTwoPicturesWhoseNamesHashAlikeAreBothKept)
{
    StartSaved(EditorLayout::Desktop);
    OpenPicker(portrait);
    PickOnDesktop({PictureFile("photo.png", Qt::red)});
    const QString first = Open().overview.custom_gov_icon;
    OpenPicker(portrait);
    // "photo.jpg" and "photo.png" differ only in the extension, which the hash leaves out, so both
    // ask for the same stored name.
    PickOnDesktop({PictureFile("photo.jpg", Qt::blue)});

    EXPECT_EQ(Open().overview.custom_gov_icon, Scenario::AddSuffix(first, "_2"));
    EXPECT_EQ(Stored(first).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(Preview(portrait).Texture().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(ImagesJourney, APhotographOfAPhoneCameraIsStoredAtTheFieldsSize)
{
    StartSaved();
    // That is 48,771,072 pixels: about 49 MB in grayscale, but about 195 MB at four bytes a pixel.
    // The import has to cope with such a picture without an error.
    QImage photo(8064, 6048, QImage::Format_Grayscale8);
    photo.fill(90);
    ASSERT_TRUE(photo.save(gallery.filePath("camera.jpg"), "JPEG", 90));
    OpenPicker(portrait);
    PickOnPhone(gallery.filePath("camera.jpg"));
    EXPECT_FALSE(screen::OpenPopup().title == "Error") << screen::OpenPopup().description.toStdString();
    // 8064 / 63 = 128 and 6048 / 63 = 96.
    EXPECT_EQ(Stored("camera.jpg").size(), QSize(128, 96));
}

TEST(ImageFiles, APickedNameStaysInTheFolderAndInTheList)
{
    const std::pair<const char*, const char*> cases[]{
        {"/gallery/Photo 1.JPG", "Photo 1.JPG"},      {"/gallery/..\\..\\meta.png", "_._.._meta.png"},
        {"/gallery/.hidden.png", "_hidden.png"},      {"/gallery/1234", "1234.png"},
        {"/gallery/Preview", "Preview_imported.png"},
    };
    // Only what follows the last slash counts. A leading dot and each backslash become "_", a name
    // without an extension gets ".png", and "Preview" would meet "preview.png" if case is ignored,
    // so it gets the suffix.
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ImageFiles::StorableName(path), name);
}

TEST(ImageFiles, AStoredPictureTakesANameThatNoOtherPictureHasInAnyCase)
{
    const QTemporaryDir folder;
    const auto picture = [](const QColor& color) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(color);
        return image;
    };
    // Differs from the name asked for below only in case. Some file systems treat both as one
    // file, so the name has to count as taken.
    ASSERT_EQ(ImageFiles::Write(folder.path(), "Photo.png", picture(Qt::red)), Error::none);
    const std::pair<QColor, QString> cases[]{
        {Qt::blue, "photo_2.png"}, {Qt::green, "photo_3.png"}, {Qt::blue, "photo_2.png"}};
    for (const auto& [color, name] : cases) {
        // Blue gets "photo_2.png" and green "photo_3.png". The second blue finds its own bytes in
        // "photo_2.png" and gets that name back instead of a fourth file.
        const ErrorOr<QString> stored = ImageFiles::Store(folder.path(), "photo.png", picture(color));
        EXPECT_EQ(stored.GetValue(), name);
        EXPECT_EQ(QImage(folder.filePath(name)).pixelColor(0, 0), color);
    }
    // The red picture was not overwritten, which a plain write to "photo.png" would do where case
    // is ignored.
    EXPECT_EQ(QImage(folder.filePath("Photo.png")).pixelColor(0, 0), QColor(Qt::red));
}

} // namespace
} // namespace ostrel::editor
