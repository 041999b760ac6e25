#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "tests/platform/support/ScriptedDesktop.h"
#include "tests/viewer/DocumentWindowFixture.h"
#include "model/DefaultFormulas.h"
#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"
#include "viewer/RecentDocuments.h"

namespace vantorel {
namespace {

// In document order: the formula, the four domain bounds, p, q, r, s, then t, u, v of formulas 1
// to 4. The 7 at index 15 is therefore t of formula 3, address {4, 1}, and the -0.5 at index 20 is
// v of formula 4, address {5, 3}.
const std::vector<std::string> kFields{"x^2+y^2-p", "-3", "3", "-1", "1", "pi/2", "0.5", "-1", "2",
                                       "0.25", "0", "0", "1", "0", "0", "7", "0", "0", "0", "0", "-0.5"};

// A window started as the program body starts it: the arguments are read
// before the first showing.
class CommandLineDocument : public testing::Test {
protected:
    void Start(const std::vector<std::string>& arguments) {
        Window = std::make_unique<TVantorel2D>(Desktop, Random);
        Window->Workspace.SetTraceWait(std::chrono::hours(1));
        Window->ReadCommandLineDocument(arguments);
        Window->show();
    }

    std::string WriteDocument(const std::string& name, const std::vector<std::string>& fields) {
        std::string content;
        for (const std::string& line : Concatenated(kHeader, fields)) content += line + "\n";
        WriteBytes(Folder.File(name), content);
        return Folder.File(name);
    }

    TTemporaryFolder Folder;
    TScriptedDesktop Desktop;
    std::mt19937_64 Random;
    // Declared last so that it is destroyed first, while the Desktop and Random it was built with
    // still exist.
    std::unique_ptr<TVantorel2D> Window;
};

// The first showing opens the document as File > Open does: drawn, named
// in the caption, saved by Save, listed in Open Recent.
TEST_F(CommandLineDocument, FirstShowingOpensTheDocument) {
    const std::string fileName = WriteDocument("start.vtl", kFields);
    Start({fileName});
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-p");
    EXPECT_EQ(Window->xMinEdit->Text(), "-3");
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const TParamAddress a = ParameterOfField(field);
        EXPECT_EQ(Window->ParamEdit(a).Text(), kFields[field]) << field;
    }
    EXPECT_DOUBLE_EQ(Window->ParamValue({1, 1}), std::numbers::pi / 2);
    EXPECT_EQ(Window->ParamValue({4, 1}), 7.0);
    EXPECT_EQ(Window->ParamValue({5, 3}), -0.5);
    EXPECT_EQ(Window->MeterPos({4, 1}), MeterColumn(7.0));
    EXPECT_EQ(Window->MeterPos({5, 3}), MeterColumn(-0.5));
    EXPECT_EQ(Window->FunctionCount(), 1);
    EXPECT_TRUE(Window->Workspace.Drawn());
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(Window->Caption(), "start");
    EXPECT_EQ(Window->Workspace.FileName(), fileName);
    ASSERT_FALSE(RecentDocuments().empty());
    EXPECT_EQ(RecentDocuments().front(), fileName);
    EXPECT_EQ(Desktop.Beeps, 0);

    Window->fEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(Window->fEdit, "+1");
    ASSERT_TRUE(Window->Workspace.Modified());
    Window->Save();
    std::ifstream saved(fileName);
    std::string line;
    for (int k = 0; k < 4; ++k) std::getline(saved, line);
    EXPECT_EQ(line, "x^2+y^2-p+1");
}

TEST_F(CommandLineDocument, ExtensionInAnyLetterCaseIsADocument) {
    for (const char* name : {"start.VTL", "start.Vtl"}) {
        Start({WriteDocument(name, kFields)});
        EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-p") << name;
        EXPECT_EQ(Window->ParamValue({4, 1}), 7.0) << name;
    }
}

// No argument, or an option first: the window starts as always, without a word.
TEST_F(CommandLineDocument, OptionsAreIgnored) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"--verbose", WriteDocument("second.vtl", kFields)},
    };
    for (const std::vector<std::string>& arguments : cases) {
        Start(arguments);
        EXPECT_EQ(Window->fEdit->Text(), kDefaultFormulas);
        EXPECT_EQ(Window->xMinEdit->Text(), "-2");
        EXPECT_EQ(Window->ParamEdit({3, 3}).Text().size(), 7u);
        EXPECT_EQ(Window->InfoBar->Text(), "");
    }
}

// A name that is no document is told of as one that cannot be opened.
TEST_F(CommandLineDocument, AMissingDocumentIsTold) {
    Start({Folder.File("missing.vtl")});
    const std::string told = Window->InfoBar->Text();
    EXPECT_TRUE(told.starts_with("Cannot open")) << told;
    EXPECT_NE(told.find(Folder.File("missing.vtl")), std::string::npos) << told;
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_EQ(Window->fEdit->Text(), kDefaultFormulas);
    EXPECT_EQ(Window->Caption(), "Vantorel");
}

// A document that cannot be opened is told of, and the window starts as
// always: its own formulas, random parameter values, no document.
TEST_F(CommandLineDocument, ADocumentThatFailsIsToldAndChangesNothing) {
    WriteBytes(Folder.File("future.vtl"), "KelVoru\nVantorel2D\nversion3\n");
    WriteBytes(Folder.File("short.vtl"), "x^2+y^2-p\n-3\n3\n");
    const std::pair<std::string, std::string> cases[] = {
        {Folder.File("future.vtl"), "line 3 is \"version3\"; this program reads \"version1\" and \"version2\" documents"},
        {Folder.File("short.vtl"), "it ends after line 3; a document has 24 lines."},
    };
    for (const auto& [fileName, reason] : cases) {
        Desktop.Beeps = 0;
        Start({fileName});
        EXPECT_EQ(Window->InfoBar->Text(), "Cannot open \"" + fileName + "\": " + reason);
        EXPECT_EQ(Desktop.Beeps, 1);
        EXPECT_EQ(Window->fEdit->Text(), kDefaultFormulas);
        EXPECT_EQ(Window->xMaxEdit->Text(), "2");
        EXPECT_EQ(Window->ParamEdit({1, 2}).Text().size(), 7u);
        EXPECT_GE(Window->ParamValue({1, 2}), 0.0);
        EXPECT_LT(Window->ParamValue({1, 2}), 1.0);
        EXPECT_EQ(Window->Caption(), "Vantorel");
        EXPECT_EQ(Window->Workspace.FileName(), "");
    }
}

}  // namespace
}  // namespace vantorel
