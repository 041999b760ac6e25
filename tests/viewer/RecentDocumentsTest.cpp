#include <filesystem>

#include "tests/viewer/DocumentWindowFixture.h"
#include "tests/viewer/MenuItems.h"
#include "viewer/RecentDocuments.h"

namespace vantorel {
namespace {

class OpenRecent : public DocumentWindowFixture {
protected:
    // Each test starts from an empty list, whatever tests before it left.
    void SetUp() override {
        for (const std::string& fileName : RecentDocuments()) RemoveRecentDocument(fileName);
        // The list is emptied before the base set-up, so whatever reads it there finds no old
        // entries.
        DocumentWindowFixture::SetUp();
    }

    std::string Circle(const std::string& r) { return WriteCircle("circle" + r + ".vtl", r); }

    // The documents the menu offers, top down.
    static std::vector<std::string> Offered(TVantorel2D& window) {
        // The menu also holds hidden items, which are skipped. File names come from each item's
        // data, because its text carries a number in front.
        std::vector<std::string> fileNames;
        for (QAction* item : window.RecentMenu->actions())
            if (item->isVisible()) fileNames.push_back(item->data().toString().toStdString());
        return fileNames;
    }

    // Throws when no visible item has the name, so a test stops with that name in the message. The
    // item returned still belongs to the menu.
    static QAction& ItemOf(TVantorel2D& window, const std::string& fileName) {
        for (QAction* item : window.RecentMenu->actions())
            if (item->isVisible() && item->data().toString().toStdString() == fileName) return *item;
        throw std::runtime_error("not offered: " + fileName);
    }
};

TEST_F(OpenRecent, OffersTheLastEightDocumentsOpenedOrSavedNewestFirst) {
    EXPECT_FALSE(Window->RecentMenu->isEnabled());
    std::vector<std::string> circles;
    for (int r = 1; r <= 10; ++r) {
        circles.push_back(Circle(std::to_string(r)));
        OpenAfterNo(circles.back());
    }
    // Ten documents leave circles[9] down to circles[2]. Opening circles[4] again moves it to the
    // front without a second entry, and the save then pushes circles[2] off the end.
    OpenAfterNo(circles[4]);
    const std::string saved = Folder.File("saved.vtl");
    Desktop.AnswerSave(saved);
    Window->SaveAs();

    const std::vector<std::string> expected{saved,      circles[4], circles[9], circles[8],
                                            circles[7], circles[6], circles[5], circles[3]};
    EXPECT_TRUE(Window->RecentMenu->isEnabled());
    EXPECT_EQ(Offered(*Window), expected);
    EXPECT_EQ(MenuItem(*Window, {"File", "Open Recent"}).menu(), Window->RecentMenu);
    EXPECT_EQ(ItemOf(*Window, circles[4]).text().toStdString(), "&2 " + circles[4]);
    TVantorel2D next(Desktop, Random);
    EXPECT_EQ(Offered(next), expected);
}

TEST_F(OpenRecent, ChoosingADocumentAsksTheSaveQuestionThenOpensIt) {
    const std::string one = Circle("1");
    const std::string two = Circle("2");
    OpenAfterNo(one);
    OpenAfterNo(two);
    EditTheFormulas();

    Desktop.AnswerConfirm(TModalResult::Cancel);
    ItemOf(*Window, one).trigger();
    EXPECT_EQ(Window->Caption(), "circle2");
    EXPECT_TRUE(Window->Workspace.Modified());

    Desktop.AnswerConfirm(TModalResult::No);
    ItemOf(*Window, one).trigger();
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
    EXPECT_EQ(Window->Caption(), "circle1");
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-1");
    EXPECT_EQ(Window->Workspace.FileName(), one);
    EXPECT_TRUE(Window->Workspace.Drawn());
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(Offered(*Window), (std::vector<std::string>{one, two}));
    EXPECT_EQ(Desktop.OpenQuestions.size(), 2u);
}

TEST_F(OpenRecent, AMissingDocumentIsTakenOffTheListWithAMessage) {
    const std::string one = Circle("1");
    const std::string two = Circle("2");
    OpenAfterNo(one);
    OpenAfterNo(two);
    EditTheFormulas();
    std::filesystem::remove(one);

    // The missing file is noticed before the save question, so the edited document stays open and
    // no question is asked. The entry goes from the stored list as well as from the menu.
    ItemOf(*Window, one).trigger();
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{"\"" + one + "\" no longer exists: it is taken off Open Recent."});
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_EQ(Window->Caption(), "circle2");
    EXPECT_EQ(Offered(*Window), std::vector<std::string>{two});
    EXPECT_EQ(RecentDocuments(), std::vector<std::string>{two});
}

TEST_F(OpenRecent, ADocumentNamedRelativelyIsRememberedByItsFullName) {
    const std::string one = Circle("1");
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is changed only while the relative
    // name is read and then put back. A name stored as given would show up below as plain
    // circle1.vtl.
    std::filesystem::current_path(std::filesystem::path(one).parent_path());
    TVantorel2D started(Desktop, Random);
    started.ReadCommandLineDocument({"circle1.vtl"});
    std::filesystem::current_path(before);
    started.show();
    EXPECT_EQ(Offered(started), std::vector<std::string>{one});
    EXPECT_EQ(started.Caption(), "circle1");
}

}  // namespace
}  // namespace vantorel
