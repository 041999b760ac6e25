#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "document/DocumentFile.h"
#include "document/DocumentFormulaLines.h"
#include "document/DocumentLayout.h"
#include "model/FieldText.h"
#include "model/FieldValue.h"
#include "model/MeterScale.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/support/RandomNumbers.h"
#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

using TClock = TDrawingHistory::TClock;
using std::chrono::milliseconds;

constexpr TParamAddress kP{1, 1};
constexpr TParamAddress kQ{1, 2};
constexpr TParamAddress kR{1, 3};
constexpr TParamAddress kOwnT{2, 1};

double ValueOf(const TWorkspace& workspace, TParamAddress a) { return workspace.Drawing().ParamValue().Value(a.Group, a.Index); }

// The fields, ranges and looks a document keeps: the formula text over its
// lines, an empty field as one space.
TDocument AsSaved(TDocument document) {
    for (std::string& text : document.Fields)
        if (text.empty()) text = " ";
    return document;
}

void ExpectSameDocument(const TDocument& got, const TDocument& expected, std::int32_t round) {
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        EXPECT_EQ(got.Fields[field], expected.Fields[field]) << round << " " << field;
    EXPECT_EQ(got.Ranges, expected.Ranges) << round;
    EXPECT_EQ(got.Looks, expected.Looks) << round;
}

std::vector<double> ValuesOf(const TWorkspace& workspace) {
    std::vector<double> values;
    for (const TParamAddress a : kParametersInOrder) values.push_back(workspace.Drawing().ParamValue().Value(a.Group, a.Index));
    return values;
}

// What is saved is what reopens: every parameter's value, however it was
// set, comes back exactly from the document.
class SavedValues : public WorkspaceFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Workspace.Draw()); }

    // Saves, opens in a fresh workspace and gives its values.
    std::vector<double> SavedAndOpened() {
        Workspace.SaveAs(Folder.File("values.vtl"));
        TWorkspace opened;
        EXPECT_TRUE(opened.Open(Folder.File("values.vtl")));
        for (std::int32_t field = 0; field < kDocumentFields; ++field) EXPECT_FALSE(opened.Refused(field)) << field;
        return ValuesOf(opened);
    }

    TTemporaryFolder Folder;
};

TEST_F(SavedValues, ARandomStartComesBackExactly) {
    std::mt19937_64 random(7);
    Workspace.StartValues(random);
    // The fields show short texts, which are not the values.
    ASSERT_NE(FieldValue(Workspace.Text(FieldOfParameter(kP))), Workspace.Drawing().ParamValue().Value(1, 1));
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
}

TEST_F(SavedValues, AMeterValueComesBackExactly) {
    Workspace.SetParameter(kP, 0.123456789);
    Workspace.SetParameter(kQ, ColumnValue(99));
    EXPECT_EQ(Workspace.Text(FieldOfParameter(kP)), "0.12345");
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
    EXPECT_EQ(ValueOf(Workspace, kP), 0.123456789);
}

TEST_F(SavedValues, APlayStoppedAndItsLastFrameComeBackExactly) {
    ASSERT_TRUE(Workspace.SetRange(kOwnT, TRangeTexts{"0", "1", ""}));
    Workspace.SetMotion({TMotionMode::Loop, 3.0}, TClock::time_point{});
    Workspace.Play(kOwnT, TClock::time_point{});
    Workspace.PlayFrame(TClock::time_point{} + milliseconds(1000));
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
    Workspace.Pause(kOwnT);
    EXPECT_NE(ValueOf(Workspace, kOwnT), 0.0);
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
}

TEST_F(SavedValues, UndoneValuesComeBackExactly) {
    for (const double value : {0.987654321, 0.5}) {
        Workspace.BeginStep();
        Workspace.SetParameter(kP, value);
        Workspace.EndStep();
    }
    Workspace.Undo();
    EXPECT_EQ(ValueOf(Workspace, kP), 0.987654321);
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
}

// A typed value is written as typed, whatever its value's digits; so is a
// value's short text once typed and taken.
TEST_F(SavedValues, ATypedValueIsSavedAsTyped) {
    Workspace.SetParameter(kR, 0.123456789);
    Type(FieldOfParameter(kP), "pi/3");
    Workspace.TakeField(FieldOfParameter(kP));
    Type(FieldOfParameter(kQ), "0.1");
    Workspace.TakeField(FieldOfParameter(kQ));
    // Entering the shown text of r takes it, as typed.
    Type(FieldOfParameter(kR), "0.12345");
    Workspace.TakeField(FieldOfParameter(kR));
    const TDocument document = Workspace.Document();
    EXPECT_EQ(document.Fields[FieldOfParameter(kP)], "pi/3");
    EXPECT_EQ(document.Fields[FieldOfParameter(kQ)], "0.1");
    EXPECT_EQ(document.Fields[FieldOfParameter(kR)], "0.12345");
    EXPECT_EQ(SavedAndOpened(), ValuesOf(Workspace));
}

// A document whose values were all typed is the version 1 layout as it
// always was, byte for byte, and then the formulas' lines.
TEST_F(SavedValues, AllTypedValuesKeepTheVersionOneLinesByteForByte) {
    std::vector<std::string> expected{kSignatureLine, kProgramLine, kVersionLine, StripLineBreaks(Workspace.Text(kFormulaField)),
                                      "-2", "2", "-2", "2"};
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const std::string text = field % 2 == 0 ? "1/" + std::to_string(field) : std::to_string(field) + ".125";
        Type(field, text);
        Workspace.TakeField(field);
        expected.push_back(text);
    }
    expected.push_back(*FormulaLinesLine(Workspace.Text(kFormulaField)));
    Workspace.SaveAs(Folder.File("typed.vtl"));
    std::string content;
    for (const std::string& line : expected) content += line + "\n";
    EXPECT_EQ(ReadBytes(Folder.File("typed.vtl")), content);
}

// Write, read, compare over fuzzed documents: random values set as a meter
// sets them, random ranges and steps, random typed texts. Whatever the
// workspace writes opens again; a field that would not read back is named
// before the save, and opens refused as it was saved.
TEST_F(SavedValues, WhatIsWrittenAlwaysOpensAsItWas) {
    TRandomNumbers random(20270103, -320);
    const std::vector<std::string> typedTexts{"0.3.1", "", " ", "1/0", "2pi", "1e400", "-0", "sqrt(2)", "1e-320", "q"};
    for (std::int32_t round = 0; round < 60; ++round) {
        TWorkspace workspace;
        ASSERT_TRUE(workspace.Draw());
        for (const TParamAddress a : kParametersInOrder) {
            const double choice = random.Share();
            if (choice < 0.3) {
                const double min = random.Number();
                const double max = random.Share() < 0.5 ? random.Number() : min + std::abs(min) * random.Share();
                const std::string step = random.Share() < 0.5 ? "" : RoundTripText(random.Number());
                if (workspace.SetRange(a, TRangeTexts{RoundTripText(min), RoundTripText(max), step}))
                    workspace.SetParameter(a, ColumnValue(1 + static_cast<std::int32_t>(random.Share() * 195), workspace.Range(a)));
            } else if (choice < 0.6) {
                workspace.SetParameter(a, random.Number());
            } else if (choice < 0.7) {
                workspace.Type(FieldOfParameter(a), typedTexts[random.Engine() % typedTexts.size()]);
                workspace.TakeField(FieldOfParameter(a));
            }
        }
        const std::string fileName = Folder.File("fuzz" + std::to_string(round) + ".vtl");
        const TDocument written = workspace.Document();
        const std::string problem = workspace.SaveProblem();
        workspace.SaveAs(fileName);

        TWorkspace opened;
        ASSERT_TRUE(opened.Open(fileName)) << round;
        ExpectSameDocument(opened.Texts(), AsSaved(written), round);
        ExpectSameDocument(opened.Document(), AsSaved(written), round);
        bool anyRefused = false;
        for (const TParamAddress a : kParametersInOrder) {
            const std::int32_t field = FieldOfParameter(a);
            anyRefused = anyRefused || opened.Refused(field);
            const double value = ValueOf(opened, a);
            EXPECT_TRUE(std::isfinite(value)) << round;
            if (!opened.Refused(field)) {
                EXPECT_EQ(value, FieldValue(written.Fields[field])) << round;
                if (!workspace.Refused(field)) {
                    EXPECT_EQ(value, ValueOf(workspace, a)) << round << " " << field;
                }
            }
            EXPECT_EQ(opened.Range(a), workspace.Range(a)) << round;
        }
        // The problem told before the save is the field that opens refused.
        EXPECT_EQ(anyRefused, !problem.empty()) << round << " " << problem;
    }
}

}  // namespace
}  // namespace vantorel
