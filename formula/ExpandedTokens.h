#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/ByteArray.h"

namespace vantorel {

// The tokens of the power expansion as it writes them, left to right: a
// stack of tokens taken from the input and of expanded powers. A power keeps
// the items of its base instead of copies of their bytes, so that raising an
// expanded power again costs its new brackets, not its base's length, and a
// base used twice is held once; the bytes are written out once, at the end.
class ExpandedTokens {
public:
    // The input must outlive this object unchanged.
    explicit ExpandedTokens(const Byte* input) : input_(input) {}

    // Appends the input token of `length` bytes at index `at`.
    void Push(std::int32_t at, std::int32_t length);

    // Replaces the operand that ends the tokens by its n-th power (WritePower).
    // The operand starts after the last byte of stopSet or unmatched "(" met at
    // bracket depth 0, scanning back; references and expanded powers are
    // stepped over whole.
    void RaiseLastOperand(std::int32_t n, std::string_view stopSet);

    // Bytes of the tokens so far.
    std::int64_t Size() const { return size_; }

    // Deepest bracket nesting of the tokens so far.
    std::int32_t Depth() const { return DepthOf(items_); }

    // The tokens so far, written out.
    ByteArray Bytes() const;

private:
    struct Item {
        std::int32_t First = 0;    // an input token: its index
        std::int32_t Length = 0;   // and its bytes
        std::int32_t Power = -1;   // or an expanded power: its index in powers_
        std::int32_t Open = -1;    // for a ")": the item of its "(", if any
    };
    struct Power {
        std::vector<Item> Base;
        std::int32_t Exponent = 0;
        std::int64_t Size = 0;
        std::int32_t Depth = 0;  // deepest nesting inside, its own brackets included
    };
    class MeasureSink;
    class WriteSink;

    std::int64_t SizeOf(const Item& item) const;
    std::int32_t DepthOf(std::span<const Item> items) const;
    std::size_t OperandStart(std::string_view stopSet) const;
    void Write(std::span<const Item> items, ByteArray& bytes) const;

    const Byte* input_;
    std::vector<Item> items_;
    std::vector<std::int32_t> openItems_;  // the items of the "(" not yet closed
    std::vector<Power> powers_;
    std::int64_t size_ = 0;
};

}  // namespace vantorel
