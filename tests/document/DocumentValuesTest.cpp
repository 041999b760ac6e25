#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/Error.h"
#include "document/DocumentValues.h"
#include "model/DrawMessages.h"

namespace vantorel {
namespace {

// Every value field a number, each read from the line after the header.
TDocument NumberedDocument() {
    // The formula text stays empty, which the value check accepts.
    TDocument document;
    for (std::int32_t field = kFirstDomainField; field < kDocumentFields; ++field)
        document.Fields[field] = std::to_string(field);
    return document;
}

TFieldLines CurrentLines() {
    TFieldLines lines{};
    for (std::int32_t field = 0; field < kDocumentFields; ++field) lines[field] = field + 4;
    return lines;
}

// An empty result means that the check passed.
std::string FailureOf(const TDocument& document) {
    try {
        CheckDocumentValues(document, CurrentLines());
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(CheckDocumentValues, TakesWhatTheFieldsTake) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {kFirstParameterField, "pi/2"}, {kFirstParameterField + 1, "-sqrt(2)"}, {kFirstParameterField + 2, " 0.25 "},
        {kFirstParameterField + 3, "3,5"}, {kFirstDomainField, "1.5e-6"}, {kFirstDomainField + 1, "2\t"},
    };
    for (const auto& [field, text] : cases) {
        TDocument document = NumberedDocument();
        document.Fields[field] = text;
        EXPECT_EQ(FailureOf(document), "") << text;
    }
}

TEST(CheckDocumentValues, NamesTheLineAndTheFieldOfTheFirstThatFails) {
    // -10^309 is well formed but beyond the largest double, about 1.8 * 10^308, so it fails as not
    // finite and not as a misspelling.
    const struct {
        std::int32_t Field;
        const char* Text;
        const char* Message;
    } cases[] = {
        {kFirstDomainField, "2a", "line 5 (x minimum): You mispelled a function or variable"},
        {kFirstDomainField + 3, "ln(0)", "line 8 (y maximum): The value is not defined"},
        {kFirstParameterField, " ", "line 9 (p): Formula reduces to nothing"},
        {kFirstParameterField + 3, "", "line 12 (s): Some field may be empty"},
        {kFirstParameterField + 4, "-10^309", "line 13 (t of the first function): The value is not a finite number"},
        {kDocumentFields - 1, "0/0", "line 24 (v of the fourth function): The value is not defined"},
    };
    for (const auto& c : cases) {
        TDocument document = NumberedDocument();
        document.Fields[c.Field] = c.Text;
        // A later field that fails too is not the one named.
        document.Fields[kDocumentFields - 1] = c.Field == kDocumentFields - 1 ? c.Text : "24?";
        EXPECT_EQ(FailureOf(document), c.Message) << c.Text;
    }
}

TEST(CheckDocumentValues, NamesTheMinimumOfAnAxisTheBoundsMakeNoRangeOf) {
    const struct {
        std::int32_t Field;
        const char* Text;
        std::string Message;
    } cases[] = {
        {kFirstDomainField, "2", "line 5 (x minimum): The minimum of 'x' must be less than its maximum"},
        {kFirstDomainField + 1, "0.5", "line 5 (x minimum): The minimum of 'x' must be less than its maximum"},
        {kFirstDomainField + 3, "3", "line 7 (y minimum): The minimum of 'y' must be less than its maximum"},
        {kFirstDomainField + 3, "3+1e-13", "line 7 (y minimum): " + std::string(kYRangeBelowPrecision)},
    };
    for (const auto& c : cases) {
        TDocument document = NumberedDocument();
        document.Fields[c.Field] = c.Text;
        EXPECT_EQ(FailureOf(document), c.Message) << c.Text;
        EXPECT_EQ(DocumentProblems(document)[kFirstParameterField], "") << c.Text;
    }
}

TEST(DocumentParameterValues, EachFieldGivesItsParameter) {
    const TParameterTable values = DocumentParameterValues(NumberedDocument(), {});
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const TParamAddress a = ParameterOfField(field);
        EXPECT_EQ(values.Value(a.Group, a.Index), field) << field;
    }
}

TEST(DocumentParameterValues, AFieldWithoutAValueGivesZeroAndTheOthersTheirs) {
    TDocument document = NumberedDocument();
    document.Fields[kFirstParameterField + 2] = "0.3.1";
    const TFieldProblems problems = DocumentProblems(document);
    EXPECT_EQ(FirstProblem(problems, CurrentLines()), "line 11 (r): A number is miswritten.");
    const TParameterTable values = DocumentParameterValues(document, problems);
    EXPECT_EQ(values.Value(1, 3), 0);
    EXPECT_EQ(values.Value(1, 2), kFirstParameterField + 1);
    EXPECT_EQ(values.Value(1, 4), kFirstParameterField + 3);
}

}  // namespace
}  // namespace vantorel
