#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/ParameterAddress.h"
#include "model/ParameterTable.h"

namespace vantorel::testing {
namespace {

// Each parameter's forms name it and no other: its address, list position,
// short name, letter and place in the window's order all lead back to it.
TEST(ParameterTable, EveryFormLeadsBackToItsParameter) {
    std::set<std::int32_t> orders;
    for (const ParameterInfo& info : kParameters) {
        const TParamAddress a = info.Address;
        const std::string name(info.ShortName);
        EXPECT_EQ(ParameterAt(a), info.Id) << name;
        EXPECT_EQ(ParameterAtPosition(ListPosition(a)), a) << name;
        EXPECT_EQ(ParameterOfShortName(ParameterShortName(a)), a) << name;
        EXPECT_EQ(ParameterLetter(a), name[0]) << name;
        EXPECT_EQ(ParamLetter(a), name[0] - 'a' + 'A') << name;
        EXPECT_EQ(kParametersInOrder[static_cast<std::size_t>(info.Order)], a) << name;
        orders.insert(info.Order);
    }
    EXPECT_EQ(orders.size(), static_cast<std::size_t>(kParameterCount));
    EXPECT_EQ(std::string(kParameterLetters), "pqrstuv");
    EXPECT_EQ(kParametersInOrder.back(), (TParamAddress{1, 4}));
}

// A formula's evaluator takes p, q, r, s and its own t, u, v.
TEST(ParameterTable, AFormulaTakesTheCommonParametersAndItsOwn) {
    TParameterTable table;
    for (const ParameterInfo& info : kParameters) table.Values[info.Id] = static_cast<double>(info.Id) + 1;
    const std::array<double, 7> third = {1, 2, 3, 4, 11, 12, 13};
    EXPECT_EQ(table.ForFormula(3), third);
    EXPECT_EQ(table.Value(4, 2), 12.0);
    table.Value(5, 3) = -1;
    EXPECT_EQ(table.Values[Parameter::V4], -1.0);
}

}  // namespace
}  // namespace vantorel::testing
