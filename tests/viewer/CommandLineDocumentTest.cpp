#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "tests/platform/support/ScriptedDesktop.h"
#include "tests/viewer/DocumentWindowFixture.h"
#include "viewer/DefaultFormulas.h"
#include "viewer/FVantorel2D.h"
#include "viewer/MeterScale.h"

namespace vantorel {
namespace {

const std::vector<std::string> kFields{"x^2+y^2-p", "-3", "3", "-1", "1", "pi/2", "0.5", "-1", "2",
                                       "0.25", "0", "0", "1", "0", "0", "7", "0", "0", "0", "0", "-0.5"};

// A window started as the program body starts it: the arguments are read
// before the first showing.
class CommandLineDocument : public testing::Test {
protected:
    void Start(const std::vector<std::string>& arguments) {
        Window = std::make_unique<TVantorel2D>(Desktop, Random);
        Window->TraceWait = std::chrono::hours(1);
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
    std::unique_ptr<TVantorel2D> Window;
};

TEST_F(CommandLineDocument, FirstShowingKeepsTheDocumentsTextsAndValues) {
    Start({WriteDocument("start.vtl", kFields)});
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
    // Read, not opened: nothing is drawn, and the document is as at any start.
    EXPECT_EQ(Window->FunctionCount(), -1);
    EXPECT_FALSE(Window->Drawing.CurvesValid);
    EXPECT_FALSE(Window->Drawing.Modified);
    EXPECT_EQ(Window->Caption(), "Vantorel");
    EXPECT_EQ(Desktop.Beeps, 0);
}

TEST_F(CommandLineDocument, ExtensionInAnyLetterCaseIsADocument) {
    for (const char* name : {"start.VTL", "start.Vtl"}) {
        Start({WriteDocument(name, kFields)});
        EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-p") << name;
        EXPECT_EQ(Window->ParamValue({4, 1}), 7.0) << name;
    }
}

// Anything else is ignored without a word: the window starts as always.
TEST_F(CommandLineDocument, OtherArgumentsAreIgnored) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {Folder.File("missing.vtl")},
        {WriteDocument("start.txt", kFields)},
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

TEST_F(CommandLineDocument, ParameterThatIsNoConstantKeepsARandomValueAndIsTold) {
    std::vector<std::string> fields = kFields;
    fields[kFirstParameterField + 1] = "q?";
    Start({WriteDocument("start.vtl", fields)});
    const std::string qText = Window->ParamEdit({1, 2}).Text();
    EXPECT_EQ(qText.size(), 7u);
    EXPECT_GE(Window->ParamValue({1, 2}), 0.0);
    EXPECT_LT(Window->ParamValue({1, 2}), 1.0);
    EXPECT_EQ(Window->InfoBar->Text(), "\"q?\" is an invalid value: You have used an illegal character.");
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_DOUBLE_EQ(Window->ParamValue({1, 1}), std::numbers::pi / 2);
}

TEST_F(CommandLineDocument, ShortDocumentIsToldAndKeepsWhatWasRead) {
    const std::vector<std::string> legacy{"x^2+y^2-p", "-3", "3"};
    std::string content;
    for (const std::string& line : legacy) content += line + "\n";
    WriteBytes(Folder.File("short.vtl"), content);
    Start({Folder.File("short.vtl")});
    EXPECT_EQ(Window->InfoBar->Text(),
              "Cannot open \"" + Folder.File("short.vtl") + "\": it ends after line 3; a document has 24 lines.");
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-p");
    EXPECT_EQ(Window->xMaxEdit->Text(), "3");
    EXPECT_EQ(Window->yMinEdit->Text(), "-2");
    EXPECT_EQ(Window->ParamEdit({1, 1}).Text().size(), 7u);
}

}  // namespace
}  // namespace vantorel
