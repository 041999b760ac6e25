#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ParseOutcome.h"

namespace vantorel {
namespace {

// ParseCorpus.txt holds one formula a line, a tab, and the outcome of its
// parse (ParseOutcome). The formulas are random ones, rich in integer powers,
// chains of powers, bars, min and max, and a share with a character dropped
// or doubled; the outcomes were recorded once and are never regenerated:
// however the passes are written, every formula must give exactly these
// codes, tables and messages.
constexpr int kRecordedFormulas = 1250;

TEST(ParseCorpus, EveryFormulaGivesTheRecordedOutcome) {
    std::ifstream corpus(VANTOREL_PARSE_CORPUS);
    ASSERT_TRUE(corpus) << "cannot read " << VANTOREL_PARSE_CORPUS;
    int formulas = 0;
    std::string line;
    while (std::getline(corpus, line)) {
        ++formulas;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << "line " << formulas;
        const std::string text = line.substr(0, tab);
        EXPECT_EQ(ParseOutcome(text), line.substr(tab + 1)) << "formula: " << text;
    }
    EXPECT_EQ(formulas, kRecordedFormulas);
}

}  // namespace
}  // namespace vantorel
