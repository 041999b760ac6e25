#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/Error.h"
#include "document/DocumentValues.h"

namespace vantorel {
namespace {

std::string FailureOf(const std::string& text) {
    try {
        ParameterFieldValue(text);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(ParameterFieldValue, PlainNumbersAndConstantFormulas) {
    const std::pair<std::string, double> cases[] = {
        {"0.12345", 0.12345}, {"-0.5", -0.5},   {"3,5", 3.5},  {"7", 7.0}, {"pi/2", std::numbers::pi / 2},
        {"2^10", 1024.0},     {"-sqrt(2)", -std::sqrt(2.0)}, {" 0.25 ", 0.25},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(ParameterFieldValue(text), expected) << text;
}

TEST(ParameterFieldValue, TextThatIsNoConstantNamesItselfAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {" ", "\" \" is an invalid value: Formula reduces to nothing"},
        {"", "\"\" is an invalid value: Some field may be empty"},
        {"x", "\"x\" is an invalid value: You mispelled a function or variable"},
        {"1.2.3", "\"1.2.3\" is an invalid value: A number is miswritten."},
        {"(2", "\"(2\" is an invalid value: Check the parentheses, please."},
        {"10^309", "\"10^309\" is an invalid value: The value is not a finite number"},
        {"-10^309", "\"-10^309\" is an invalid value: The value is not a finite number"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FailureOf(text), expected) << text;
}

TDocument NumberedDocument() {
    TDocument document;
    for (std::int32_t n = 0; n < kParameterFields; ++n) document.Fields[kFirstParameterField + n] = std::to_string(n + 1);
    return document;
}

TEST(DocumentParameterValues, EachFieldGivesItsParameter) {
    const TParameterTable values = DocumentParameterValues(NumberedDocument());
    for (std::int32_t field = kFirstParameterField; field < kDocumentFields; ++field) {
        const TParamAddress a = ParameterOfField(field);
        EXPECT_EQ(values.Value(a.Group, a.Index), field - kFirstParameterField + 1) << field;
    }
}

// s is converted last: a failing s is reported only when no other field fails.
TEST(DocumentParameterValues, ReportsTheFirstFailureInTheOrderOfConversion) {
    TDocument document = NumberedDocument();
    document.Fields[FieldOfParameter({1, 4})] = "s?";
    document.Fields[FieldOfParameter({5, 3})] = "v?";
    try {
        DocumentParameterValues(document);
        ADD_FAILURE() << "no failure";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 5), "\"v?\" ");
    }
}

}  // namespace
}  // namespace vantorel
