#include <sys/stat.h>

#include <filesystem>

#include "document/DocumentLayout.h"
#include "tests/document/FileSizeLimit.h"
#include "tests/viewer/DocumentWindowFixture.h"
#include "model/DefaultFormulas.h"
#include "model/FieldText.h"
#include "model/FieldValue.h"

namespace vantorel {
namespace {

class Save : public DocumentWindowFixture {
protected:
    // A change after a Draw, as the user makes one: a new bound typed into xMax.
    void ChangeTheDomain(const std::string& xMax) {
        if (!Window->Workspace.Drawn()) Window->DrawIt->click();
        Window->xMaxEdit->SetText(xMax);
        // As typed: the field's text was edited.
        Window->xMaxEdit->setModified(true);
        Window->EditingDone(*Window->xMaxEdit);
        ASSERT_TRUE(Window->Workspace.Modified());
    }
};

TEST_F(Save, DefaultWindowSavedWithSaveAsGivesTheLayoutAndTheFormulasLines) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();

    const std::vector<std::string> lines = FileLines(Folder.File("curve.vtl"));
    ASSERT_EQ(lines.size(), kDefaultWindowLines);
    const std::vector<std::string> expectedStart{"KelVoru", "Vantorel2D", "version1", StripLineBreaks(kDefaultFormulas),
                                                 "-2",      "2",          "-2",       "2"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expectedStart);
    // The random start values are no typed texts: each is written as the
    // shortest text that reads back as it, while its field shows seven
    // characters.
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const std::string& line = lines[kHeaderLines + field];
        const double value = Window->ParamValue(ParameterOfField(field));
        EXPECT_EQ(line, RoundTripText(value));
        EXPECT_EQ(FieldValue(line), value);
        EXPECT_EQ(Window->ParamEdit(ParameterOfField(field)).Text().size(), 7u);
    }
}

// Chosen is the name given to the dialog, Written the file that must then exist, and Caption the
// window's title after the save.
struct SaveAsCase {
    const char* Name;
    std::string Chosen;
    std::string Written;
    std::string Caption;
};

class SaveAsNames : public DocumentWindowFixture, public testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAsNames, WriteTheDocumentAndNameTheWindow) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File(GetParam().Chosen));
    Window->SaveAs();
    EXPECT_EQ(FileLines(Folder.File(GetParam().Written)).size(), kDefaultWindowLines);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path), {}), 1);
    EXPECT_EQ(Window->Workspace.FileName(), Folder.File(GetParam().Written));
    EXPECT_EQ(Window->Caption(), GetParam().Caption);
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_TRUE(Window->Workspace.Drawn());
}

// The document extension is added just when the chosen name has none: "curve" becomes "curve.vtl",
// while "curve.txt" is kept. The caption drops either extension.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAsNames,
                         testing::Values(SaveAsCase{"NoExtension", "curve", "curve.vtl", "curve"},
                                         SaveAsCase{"OtherExtension", "curve.txt", "curve.txt", "curve"},
                                         SaveAsCase{"DocumentExtension", "curve.vtl", "curve.vtl", "curve"}),
                         [](const testing::TestParamInfo<SaveAsCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(Save, WrittenDocumentOpensAgainWithItsFormulaFields) {
    Window->DrawIt->click();
    Window->ParamEdit({1, 1}).SetText("pi/2");
    // As typed: the field's text was edited.
    Window->ParamEdit({1, 1}).setModified(true);
    Window->EditingDone(Window->ParamEdit({1, 1}));
    Window->xMinEdit->SetText("-sqrt(2)");
    // As typed: the field's text was edited.
    Window->xMinEdit->setModified(true);
    Window->EditingDone(*Window->xMinEdit);
    // The typed fields come back as typed, the memo over its lines.
    std::vector<std::string> saved = FieldTexts();
    saved.resize(kFirstParameterField + 1);
    std::vector<double> values;
    for (const TParamAddress a : kParametersInOrder) values.push_back(Window->ParamValue(a));
    Desktop.AnswerSave(Folder.File("formulas"));
    Window->SaveAs();

    Window->fEdit->SetText("x");
    Window->ParamEdit({1, 1}).SetText("0");
    Desktop.AnswerOpen(Folder.File("formulas.vtl"));
    Window->Open();
    std::vector<std::string> opened = FieldTexts();
    opened.resize(kFirstParameterField + 1);
    EXPECT_EQ(opened, saved);
    // Every value comes back exactly, the random ones too.
    std::vector<double> openedValues;
    for (const TParamAddress a : kParametersInOrder) openedValues.push_back(Window->ParamValue(a));
    EXPECT_EQ(openedValues, values);
    EXPECT_DOUBLE_EQ(Window->ParamValue({1, 1}), std::numbers::pi / 2);
    EXPECT_TRUE(Window->Workspace.Drawn());
    EXPECT_EQ(Desktop.Beeps, 0);
}

// The fields are written as they are, whether or not a Draw succeeded.
TEST_F(Save, SavingDoesNotDependOnADraw) {
    Desktop.AnswerSave(Folder.File("before"));
    Window->SaveAs();
    EXPECT_EQ(FileLines(Folder.File("before.vtl"))[kHeaderLines + kFormulaField], StripLineBreaks(kDefaultFormulas));

    Draw("x+");
    ASSERT_FALSE(Window->Workspace.Drawn());
    Desktop.AnswerSave(Folder.File("failed"));
    Window->SaveAs();
    EXPECT_EQ(FileLines(Folder.File("failed.vtl"))[kHeaderLines + kFormulaField], "x+");
    EXPECT_EQ(Window->Caption(), "failed");

    EditTheFormulas();
    Window->Save();
    EXPECT_EQ(FileLines(Folder.File("failed.vtl"))[kHeaderLines + kFormulaField], "x+ ");
    EXPECT_FALSE(Window->Workspace.Modified());
}

TEST_F(Save, FirstSaveRunsSaveAsAndLaterOnesWriteWithoutAsking) {
    Window->DrawIt->click();
    EditTheFormulas();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->Save();
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(Window->Caption(), "curve");
    EXPECT_FALSE(Window->Workspace.Modified());

    ChangeTheDomain("3");
    Window->Save();
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(FileLines(Folder.File("curve.vtl"))[5], "3");
}

TEST_F(Save, WithoutChangesSaveDoesNothing) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    // With the file removed, a Save that wrote anything would create it again, so its absence
    // proves that nothing was written.
    std::filesystem::remove(Folder.File("curve.vtl"));
    Window->Save();
    EXPECT_FALSE(std::filesystem::exists(Folder.File("curve.vtl")));
}

TEST_F(Save, AfterOpenSaveWritesToTheOpenedFile) {
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    const std::string other = WriteLines("other.vtl", FileLines(Folder.File("curve.vtl")));
    OpenAfterNo(other);
    EXPECT_EQ(Window->Caption(), "other");

    ChangeTheDomain("3");
    Window->Save();
    EXPECT_EQ(FileLines(other)[5], "3");
    EXPECT_EQ(FileLines(Folder.File("curve.vtl"))[5], "2");
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_FALSE(Window->Workspace.Modified());
}

// Save As onto an existing file asks first: No asks for another name,
// Cancel gives the save up, Yes replaces the file.
TEST_F(Save, SaveAsOntoAnExistingFileAsksBeforeReplacingIt) {
    const std::string existing = WriteLines("curve.vtl", {"an older document"});
    Desktop.AnswerSave(Folder.File("curve"));
    Desktop.AnswerConfirm(TModalResult::No);
    Desktop.AnswerSave(Folder.File("other"));
    Window->SaveAs();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions[0], "\"curve.vtl\" already exists. Do you want to replace it?");
    EXPECT_EQ(FileLines(existing), std::vector<std::string>{"an older document"});
    EXPECT_EQ(FileLines(Folder.File("other.vtl")).size(), kDefaultWindowLines);
    EXPECT_EQ(Window->Caption(), "other");

    Desktop.AnswerSave(existing);
    Desktop.AnswerConfirm(TModalResult::Cancel);
    Window->SaveAs();
    EXPECT_EQ(FileLines(existing), std::vector<std::string>{"an older document"});
    EXPECT_EQ(Window->Caption(), "other");

    Desktop.AnswerSave(existing);
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->SaveAs();
    EXPECT_EQ(FileLines(existing).size(), kDefaultWindowLines);
    EXPECT_EQ(Window->Caption(), "curve");
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 3u);
}

TEST_F(Save, ANamedPipeIsRefusedWithAMessage) {
    const std::string pipe = Folder.File("pipe.vtl");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Desktop.AnswerSave(pipe);
    // The pipe exists, so the replace question comes first; Yes carries the save on to the check
    // of the file's kind. Opening a pipe for writing would otherwise wait for a reader.
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->SaveAs();
    EXPECT_EQ(Window->InfoBar->Text(), "Cannot save \"" + pipe + "\": Not a regular file");
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(Window->Caption(), "Vantorel");
}

// A write that fails is told in the status bar with a beep; the document
// stays modified, under its old name, and any earlier file stays as it was.
TEST_F(Save, FailedSaveAsLeavesTheOldFileByteForByte) {
    Window->DrawIt->click();
    EditTheFormulas();
    const std::string old = "KelVoru\nVantorel2D\nversion1\nan older document\n";
    const std::string fileName = Folder.File("curve.vtl");
    WriteBytes(fileName, old);
    Desktop.AnswerSave(fileName);
    Desktop.AnswerConfirm(TModalResult::Yes);
    {
        const TFileSizeLimit limit(16);
        Window->SaveAs();
    }
    EXPECT_EQ(ReadBytes(fileName), old);
    EXPECT_EQ(Window->InfoBar->Text(), "Cannot save \"" + fileName + "\": File too large");
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Window->Workspace.FileName(), "");
    EXPECT_EQ(Window->Caption(), "Vantorel");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path), {}), 1);
}

TEST_F(Save, FailedSaveKeepsTheDocumentModified) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    const std::string saved = ReadBytes(Folder.File("curve.vtl"));
    ChangeTheDomain("3");
    {
        const TFileSizeLimit limit(16);
        Window->Save();
    }
    EXPECT_EQ(ReadBytes(Folder.File("curve.vtl")), saved);
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Desktop.Beeps, 1);
}

TEST_F(Save, FolderInTheWayIsToldAndNothingChanges) {
    Window->DrawIt->click();
    EditTheFormulas();
    std::filesystem::create_directory(Folder.Path / "curve.vtl");
    Desktop.AnswerSave(Folder.File("curve.vtl"));
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->SaveAs();
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path / "curve.vtl"));
    EXPECT_EQ(Window->InfoBar->Text(), "Cannot save \"" + Folder.File("curve.vtl") + "\": Is a directory");
    EXPECT_TRUE(Window->Workspace.Modified());
}

// The save question's "Yes" without a file of the document's own: Save As,
// with the dialog titled as the question, which keeps that title.
TEST_F(Save, WantToSaveWithoutAFileSavesAsANewDocument) {
    Desktop.AnswerSave(Folder.File("copy"));
    EXPECT_TRUE(Window->WantToSave());
    EXPECT_EQ(FileLines(Folder.File("copy.vtl")).size(), kDefaultWindowLines);
    EXPECT_EQ(Window->Workspace.FileName(), Folder.File("copy.vtl"));
    EXPECT_EQ(Window->Caption(), "copy");
    EXPECT_FALSE(Window->Workspace.Modified());

    Desktop.CancelSave();
    Window->SaveAs();
    ASSERT_EQ(Desktop.SaveQuestions.size(), 2u);
    EXPECT_EQ(Desktop.SaveQuestions[0].Title, "Save changes?");
    EXPECT_EQ(Desktop.SaveQuestions[1].Title, "Save changes?");
}

TEST_F(Save, WantToSaveWithAFileWritesItWithoutAsking) {
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    ChangeTheDomain("3");
    EXPECT_TRUE(Window->WantToSave());
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(FileLines(Folder.File("curve.vtl"))[5], "3");
    EXPECT_FALSE(Window->Workspace.Modified());
}

TEST_F(Save, TwoFormulaLinesAreSavedApartAndOpenAsTwoFormulas) {
    Window->fEdit->SetText("sin(x)-y\ncos(x)-y");
    Desktop.AnswerSave(Folder.File("lines"));
    Window->SaveAs();
    // The line break turns into "; ". Simply dropped, it would run the two formulas together as
    // "sin(x)-ycos(x)-y".
    EXPECT_EQ(FileLines(Folder.File("lines.vtl"))[kHeaderLines + kFormulaField], "sin(x)-y; cos(x)-y");
    OpenAfterNo(Folder.File("lines.vtl"));
    EXPECT_EQ(Window->FunctionCount(), 2);
}

// A typed text the field refused would not read back: Save names it before
// writing, and writes it as typed only on Yes; the document then opens with
// the field refused as it was.
struct UnreadableCase {
    const char* Name;
    TParamAddress Parameter;
    std::string Text;
    std::string Problem;
};

class UnreadableField : public DocumentWindowFixture, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableField, IsNamedBeforeTheSaveAndOpensRefused) {
    const UnreadableCase& c = GetParam();
    Window->DrawIt->click();
    Activate();
    TEdit& edit = Window->ParamEdit(c.Parameter);
    Type(edit, c.Text);
    ASSERT_TRUE(edit.NotInUse());
    const std::string fileName = Folder.File("typed.vtl");
    const std::string question = "This field will not read back when the document opens:\n" + c.Problem +
                                 "\n\nSave it anyway? The document will then open with the field not taken.";

    Desktop.AnswerSave(fileName);
    Desktop.AnswerConfirm(TModalResult::No);
    Window->SaveAs();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions.back(), question);
    EXPECT_FALSE(std::filesystem::exists(fileName));
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Window->Caption(), "Vantorel");

    Desktop.AnswerSave(fileName);
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->SaveAs();
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
    const std::vector<std::string> lines = FileLines(fileName);
    ASSERT_EQ(lines.size(), kDefaultWindowLines);
    const std::string saved = c.Text.empty() ? " " : c.Text;
    EXPECT_EQ(lines[kHeaderLines + FieldOfParameter(c.Parameter)], saved);
    EXPECT_FALSE(Window->Workspace.Modified());

    // Ctrl+S asks again while the field is as it was.
    EditTheFormulas();
    Desktop.AnswerConfirm(TModalResult::Cancel);
    Window->Save();
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 3u);
    EXPECT_TRUE(Window->Workspace.Modified());

    OpenAfterNo(fileName);
    EXPECT_EQ(Window->Caption(), "typed");
    EXPECT_TRUE(Window->ParamEdit(c.Parameter).NotInUse());
    EXPECT_EQ(Window->ParamEdit(c.Parameter).Text(), saved);
    EXPECT_EQ(Window->InfoBar->Text(), "\"" + fileName + "\" holds a field that is not taken: " + c.Problem);
    EXPECT_TRUE(Window->Workspace.Drawn());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableField,
                         testing::Values(UnreadableCase{"Miswritten", {1, 3}, "0.3.1", "line 11 (r): A number is miswritten."},
                                         UnreadableCase{"Empty", {1, 2}, "", "line 10 (q): Formula reduces to nothing"}),
                         [](const testing::TestParamInfo<UnreadableCase>& testCase) { return std::string(testCase.param.Name); });

// A document whose every field reads back is saved without a question.
TEST_F(Save, ADocumentThatReadsBackAsksNothing) {
    Window->DrawIt->click();
    Window->ParamEdit({1, 3}).SetText("0.3.1");
    Window->ParamEdit({1, 3}).setModified(true);
    Window->EditingDone(Window->ParamEdit({1, 3}));
    Window->ParamEdit({1, 3}).SetText("0.3");
    Window->ParamEdit({1, 3}).setModified(true);
    Window->EditingDone(Window->ParamEdit({1, 3}));
    Desktop.AnswerSave(Folder.File("good"));
    Window->SaveAs();
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_EQ(FileLines(Folder.File("good.vtl"))[kHeaderLines + FieldOfParameter({1, 3})], "0.3");
}

}  // namespace
}  // namespace vantorel
