/*
 * Compiles a postfix code when the object is built, runs it on demand and releases the mapping at
 * the end, checking the x87 stack after each call.
 */
#include "CompiledFormula.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "X87State.h"
#include "jit/ValueCode.h"

namespace vantorel::testing {

CompiledFormula::CompiledFormula(ByteArray postfix, std::vector<double> table,
                                 std::int32_t numVars)
    : Postfix(std::move(postfix)), Table(std::move(table)) {
    // The generated code contains the address of the table's numbers, so Table must not be resized
    // or replaced while the code can still be called.
    CompileValueCode({Postfix, Table.data(), numVars}, Buffer, Entry);
}

CompiledFormula::~CompiledFormula() { ReleaseCode(Buffer, Entry); }

double CompiledFormula::operator()(std::vector<double> input) const {
    // The code takes the index of the last input, not the count: two inputs pass 1.
    const double value = Entry(input.data(), static_cast<std::int64_t>(input.size()) - 1);
    EXPECT_TRUE(X87StackIsEmpty()) << "x87 tag word " << std::hex << X87TagWord()
                                   << " after the code of " << Hex(Postfix);
    return value;
}

ByteArray CompiledFormula::Bytes() const {
    return ByteArray(Buffer.Mapping, Buffer.Mapping + Buffer.Window.Count());
}

std::string Hex(ByteSpan bytes) {
    std::string text;
    for (const Byte byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, text.empty() ? "%02X" : " %02X", byte);
        text += pair;
    }
    return text;
}

}  // namespace vantorel::testing
