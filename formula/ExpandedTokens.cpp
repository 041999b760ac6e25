#include "formula/ExpandedTokens.h"

#include <algorithm>

#include "formula/PowerShape.h"
#include "formula/Tokens.h"

namespace vantorel {

// The size and deepest nesting of a power, from its base's.
class ExpandedTokens::MeasureSink {
public:
    MeasureSink(std::int64_t baseSize, std::int32_t baseDepth) : baseSize_(baseSize), baseDepth_(baseDepth) {}

    // The tokens around a base are brackets, operators, "1" and function
    // codes, never references.
    void Bytes(ByteSpan bytes) {
        Size += static_cast<std::int64_t>(bytes.size());
        for (const Byte b : bytes) {
            if (b == '(') Depth = std::max(Depth, ++depth_);
            if (b == ')') --depth_;
        }
    }
    void Base() {
        Size += baseSize_;
        Depth = std::max(Depth, depth_ + baseDepth_);
    }

    std::int64_t Size = 0;
    std::int32_t Depth = 0;

private:
    std::int64_t baseSize_;
    std::int32_t baseDepth_;
    std::int32_t depth_ = 0;
};

class ExpandedTokens::WriteSink {
public:
    WriteSink(const ExpandedTokens& tokens, const Power& power, ByteArray& bytes)
        : tokens_(tokens), power_(power), bytes_(bytes) {}

    void Bytes(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void Base() { tokens_.Write(power_.Base, bytes_); }

private:
    const ExpandedTokens& tokens_;
    const Power& power_;
    ByteArray& bytes_;
};

void ExpandedTokens::Push(std::int32_t at, std::int32_t length) {
    Item item{at, length};
    if (input_[at] == '(') openItems_.push_back(static_cast<std::int32_t>(items_.size()));
    if (input_[at] == ')' && !openItems_.empty()) {
        item.Open = openItems_.back();
        openItems_.pop_back();
    }
    items_.push_back(item);
    size_ += length;
}

void ExpandedTokens::RaiseLastOperand(std::int32_t n, std::string_view stopSet) {
    const std::size_t start = OperandStart(stopSet);
    Power power;
    power.Base.assign(items_.begin() + static_cast<std::ptrdiff_t>(start), items_.end());
    items_.resize(start);
    std::int64_t baseSize = 0;
    for (const Item& item : power.Base) baseSize += SizeOf(item);
    MeasureSink measure(baseSize, DepthOf(power.Base));
    WritePower(measure, n);
    power.Exponent = n;
    power.Size = measure.Size;
    power.Depth = measure.Depth;
    size_ += power.Size - baseSize;
    powers_.push_back(std::move(power));
    items_.push_back({0, 0, static_cast<std::int32_t>(powers_.size()) - 1});
}

ByteArray ExpandedTokens::Bytes() const {
    ByteArray bytes;
    bytes.reserve(static_cast<std::size_t>(size_));
    Write(items_, bytes);
    return bytes;
}

std::int64_t ExpandedTokens::SizeOf(const Item& item) const {
    return item.Power >= 0 ? powers_[static_cast<std::size_t>(item.Power)].Size : item.Length;
}

std::int32_t ExpandedTokens::DepthOf(std::span<const Item> items) const {
    std::int32_t depth = 0;
    std::int32_t deepest = 0;
    for (const Item& item : items) {
        if (item.Power >= 0) {
            deepest = std::max(deepest, depth + powers_[static_cast<std::size_t>(item.Power)].Depth);
        } else if (input_[item.First] == '(') {
            deepest = std::max(deepest, ++depth);
        } else if (input_[item.First] == ')') {
            --depth;
        }
    }
    return deepest;
}

// A ")" leads back to its "(" at once: nothing between them can end the
// operand. An expanded power is a bracket group of its own.
std::size_t ExpandedTokens::OperandStart(std::string_view stopSet) const {
    for (auto k = static_cast<std::int64_t>(items_.size()) - 1; k >= 0;) {
        const Item& item = items_[static_cast<std::size_t>(k)];
        const Byte b = input_[item.First];
        if (item.Power < 0 && b == ')') {
            k = item.Open - 1;
            continue;
        }
        if (item.Power < 0 && b != kOperandReference &&
            (b == '(' || stopSet.find(static_cast<char>(b)) != std::string_view::npos))
            return static_cast<std::size_t>(k + 1);
        --k;
    }
    return 0;
}

void ExpandedTokens::Write(std::span<const Item> items, ByteArray& bytes) const {
    for (const Item& item : items) {
        if (item.Power >= 0) {
            const Power& power = powers_[static_cast<std::size_t>(item.Power)];
            WriteSink sink(*this, power, bytes);
            WritePower(sink, power.Exponent);
        } else {
            bytes.insert(bytes.end(), input_ + item.First, input_ + item.First + item.Length);
        }
    }
}

}  // namespace vantorel
