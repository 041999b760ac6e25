#include <gtest/gtest.h>

#include "CompiledFormula.h"
#include "jit/DerivativeTemplate.h"

namespace vantorel::testing {
namespace {

using namespace derivative;

TEST(TemplateBuilder, JumpsCountFromTheirEndToTheirLabel) {
    constexpr auto made = MakeTemplate(
        Label("top"),
        0x90,
        Jne("end"),   // 3 bytes on
        Jmp("top"),   // 5 bytes back
        0x90,
        Label("end"));
    // The Jne ends at byte 3 and "end" lies at 6, hence 03; the Jmp ends at byte 5 and "top" lies
    // at 0, hence -5 or FB.
    EXPECT_EQ(Hex(made.Bytes), "90 75 03 EB FB 90");
}

TEST(TemplateBuilder, CellAccessesAndGuardLoadsTakeTheirForms) {
    constexpr auto made = MakeTemplate(K(5), L1(i), S2(i - 1), T1(i));
    EXPECT_EQ(Hex(made.Bytes), "DD 40 28 DD 80 00 00 00 00 DD 98 00 00 00 00 DD 90 00 00 00 00");
    // At is the offset of the four displacement bytes, which stay zero in the template. The guard
    // load takes bytes 0 to 2 and the next opcode bytes 3 and 4, so the first patch lies at 5.
    const CellPatch expected[] = {{5, DerivativeBlock::First, 0},
                                  {11, DerivativeBlock::Second, -1},
                                  {17, DerivativeBlock::First, 0}};
    ASSERT_EQ(made.Patches.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(made.Patches[k].At, expected[k].At) << k;
        EXPECT_EQ(made.Patches[k].Block, expected[k].Block) << k;
        EXPECT_EQ(made.Patches[k].Offset, expected[k].Offset) << k;
    }
}

// A shared run keeps its own labels; its cell accesses are counted from the
// start of the template it is laid into.
TEST(TemplateBuilder, SharedRunsBringTheirJumpsAndTheirPatches) {
    constexpr auto run = MakeTemplate(Jb("done"), L1(i), Label("done"));
    constexpr auto made = MakeTemplate(0xD9, 0xEE, run, run);
    EXPECT_EQ(Hex(made.Bytes), "D9 EE 72 06 DD 80 00 00 00 00 72 06 DD 80 00 00 00 00");
    ASSERT_EQ(made.Patches.size(), 2u);
    // The displacement starts 4 bytes into the 8-byte run: 2 + 4 = 6 for the first copy, 2 + 8 + 4
    // = 14 for the second.
    EXPECT_EQ(made.Patches[0].At, 6);
    EXPECT_EQ(made.Patches[1].At, 14);
}

// A patch point holds its initial bytes until patched and tells where it
// lies and how wide it is, in a shared run counted from the start of the
// template it is laid into.
TEST(TemplateBuilder, PatchPointsTellWhereTheyLie) {
    constexpr auto run = MakeTemplate(0xDD, 0x85, Disp32("slot"));
    constexpr auto made = MakeTemplate(0x90, Imm32("frame", 0x1A0), 0xD9, RegisterOpcode("register", 0xC0), run,
                                       Imm64("address"));
    EXPECT_EQ(Hex(made.Bytes), "90 A0 01 00 00 D9 C0 DD 85 00 00 00 00 00 00 00 00 00 00 00 00");
    const PatchPoint expected[] = {{"frame", 1, 4}, {"register", 6, 1}, {"slot", 9, 4}, {"address", 13, 8}};
    ASSERT_EQ(made.Points.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(made.Points[k].Name, expected[k].Name) << k;
        EXPECT_EQ(made.Points[k].At, expected[k].At) << k;
        EXPECT_EQ(made.Points[k].Width, expected[k].Width) << k;
    }
    constexpr PatchPoint slot = made.Point("slot");
    EXPECT_EQ(slot.At, 9);
}

}  // namespace
}  // namespace vantorel::testing
