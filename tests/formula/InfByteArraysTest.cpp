/*
 * Exercises byte operations on two kinds of storage: a window of fixed capacity laid over outside
 * memory, and an array that grows. The window tests follow LastIndex and the bytes below it
 * through writes, inserts and deletes, and demand that a refused operation leaves everything
 * unchanged. The array tests centre on sources that lie within the array being changed.
 */
#include "formula/InfByteArrays.h"

#include <gtest/gtest.h>

#include "common/Error.h"

namespace vantorel {
namespace {

// A window over a 6-byte store holding "abc".
class WindowTest : public ::testing::Test {
protected:
    ByteArray store = {'a', 'b', 'c', '.', '.', '.'};
    // LastIndex is 2 and MaxIndex is 5, both inclusive, so three bytes are held and three more
    // fit. The window points into store, which must therefore not be resized.
    OpenByteArray window{2, 5, store.data()};

    std::string Held() const { return std::string(store.begin(), store.begin() + window.Count()); }

    // Runs an operation that must throw, then compares the whole store, including bytes beyond
    // LastIndex, with a copy taken before. This catches a write that fails halfway.
    void ExpectFails(auto operation, const char* message) {
        const ByteArray before = store;
        const OpenByteArray windowBefore = window;
        try {
            operation();
            FAIL() << "expected: " << message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_EQ(store, before);
        EXPECT_EQ(window.LastIndex, windowBefore.LastIndex);
    }
};

TEST_F(WindowTest, WriteBytesEndingExactlyAtMaxIndexSucceeds) {
    WriteBytes(window, {'d', 'e', 'f'});
    EXPECT_EQ(Held(), "abcdef");
    EXPECT_EQ(window.LastIndex, 5);
}

TEST_F(WindowTest, WritingPastMaxIndexFailsAndChangesNothing) {
    // Four bytes after the three held would end at index 6, one past MaxIndex.
    ExpectFails([&] { WriteBytes(window, {'d', 'e', 'f', 'g'}); }, EWrongAttemptToWrite);
    WriteBytes(window, {'d', 'e', 'f'});
    ExpectFails([&] { WriteByte(window, 'g'); }, EWrongAttemptToWrite);
    ExpectFails([&] { WriteBytes(window, {'g'}); }, EWrongAttemptToWrite);
}

TEST_F(WindowTest, FullWindowAcceptsEmptySequence) {
    WriteBytes(window, {'d', 'e', 'f'});
    WriteBytes(window, ByteSpan());
    // Position 99 would be refused for a real byte; with nothing to insert it does not matter.
    InsertBytes(ByteSpan(), window, 99);
    EXPECT_EQ(Held(), "abcdef");
}

TEST_F(WindowTest, InsertMovesTheTailUp) {
    InsertBytes(ByteArray{'X', 'Y'}, window, 1);
    EXPECT_EQ(Held(), "aXYbc");
    // One past the last byte is a valid position and means appending.
    InsertBytes(ByteArray{'Z'}, window, window.LastIndex + 1);
    EXPECT_EQ(Held(), "aXYbcZ");
}

TEST_F(WindowTest, InsertIntoEmptyWindowAtZeroAppends) {
    // An empty window has LastIndex -1, which makes 0 the appending position.
    window.LastIndex = -1;
    InsertBytes(ByteArray{'q'}, window, 0);
    EXPECT_EQ(Held(), "q");
}

TEST_F(WindowTest, InsertFromInsideTheWindowCopiesFirst) {
    // The source is the part of the store that the insert shifts: the old bytes go to 3 to 5 and
    // the same three stand again at 0 to 2.
    InsertBytes(ByteSpan(store.data(), 3), window, 0);
    EXPECT_EQ(Held(), "abcabc");
}

TEST_F(WindowTest, InsertRefusesBadPositionsAndOverflow) {
    ExpectFails([&] { InsertBytes(ByteArray{'X'}, window, -1); }, EWrongAttemptToWrite);
    ExpectFails([&] { InsertBytes(ByteArray{'X'}, window, window.LastIndex + 2); }, EWrongAttemptToWrite);
    // The position is good here, but 3 + 4 bytes exceed the capacity of 6.
    ExpectFails([&] { InsertBytes(ByteArray{'1', '2', '3', '4'}, window, 0); }, EWrongAttemptToWrite);
}

TEST_F(WindowTest, DeleteMovesTheTailDown) {
    // Both ends of the range are included, so 0 to 1 removes two bytes.
    DeleteBytes(window, 0, 1);
    EXPECT_EQ(Held(), "c");
    DeleteBytes(window, 0, 0);
    EXPECT_EQ(window.LastIndex, -1);
}

TEST_F(WindowTest, DeleteOfTheLastByteMovesNothing) {
    DeleteBytes(window, 2, 2);
    EXPECT_EQ(Held(), "ab");
    EXPECT_EQ(store[2], 'c');  // bytes beyond LastIndex are left as they are
}

TEST_F(WindowTest, DeleteRefusesBadRanges) {
    ExpectFails([&] { DeleteBytes(window, 2, window.LastIndex + 1); }, EWrongAttemptToDelete);
    // A range that ends before it starts is an error and not an empty deletion.
    ExpectFails([&] { DeleteBytes(window, 2, 1); }, EWrongAttemptToDelete);
    ExpectFails([&] { DeleteBytes(window, -1, 0); }, EWrongAttemptToDelete);
}

TEST(ByteArrayTest, AppendAndPrependFromTheSameArray) {
    ByteArray array = {'a', 'b', 'c'};
    // The span points into the array's own storage, which may move when the array grows, so the
    // bytes have to survive that.
    AppendBytes(array, ByteSpan(array).subspan(0, 2));
    EXPECT_EQ(array, (ByteArray{'a', 'b', 'c', 'a', 'b'}));
    // Bytes 2 to 4 of "abcab" are "cab", which then stand in front of the old content.
    PrependBytes(array, ByteSpan(array).subspan(2, 3));
    EXPECT_EQ(array, (ByteArray{'c', 'a', 'b', 'a', 'b', 'c', 'a', 'b'}));
    AppendByte(array, 'z');
    PrependByte(array, 'y');
    EXPECT_EQ(array.front(), 'y');
    EXPECT_EQ(array.back(), 'z');
}

TEST(ByteArrayTest, CopyBytesTakesARange) {
    const ByteArray source = {'a', 'b', 'c', 'd'};
    ByteArray destination = {'x'};
    CopyBytes(destination, source, 1, 2);
    EXPECT_EQ(destination, (ByteArray{'b', 'c'}));
    // Source and destination are the same array, and the result must still come from its old
    // content "bc".
    CopyBytes(destination, destination, 1, 1);
    EXPECT_EQ(destination, (ByteArray{'c'}));
}

TEST(ByteArrayTest, CopyBytesOfNoCountGivesEmpty) {
    ByteArray destination = {'x'};
    CopyBytes(destination, ByteArray{'a'}, 0, 0);
    EXPECT_TRUE(destination.empty());
    destination = {'x'};
    // A negative count acts like zero and still clears the destination.
    CopyBytes(destination, ByteArray{'a'}, 0, -3);
    EXPECT_TRUE(destination.empty());
}

}  // namespace
}  // namespace vantorel
