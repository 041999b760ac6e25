#pragma once

#include <cstdint>

#include "common/ByteArray.h"
#include "formula/Functions.h"
#include "formula/Tokens.h"

namespace vantorel {

// base^m as squarings and products, without the outer brackets:
// P(0) = 1, P(1) = base, P(m) = D(P(m div 2)) followed by *base when m is odd.
// The sink takes Bytes(ByteSpan) for the tokens around the base and Base()
// wherever the base stands.
template <class Sink>
void WriteRepeatedSquares(Sink& sink, std::uint32_t m) {
    if (m == 0) {
        sink.Bytes(ByteSpan(&kOneToken, 1));
        return;
    }
    if (m == 1) {
        sink.Base();
        return;
    }
    static constexpr Byte kSquareOpen[] = {CodeOf(Function::Sqr), '('};
    static constexpr Byte kClose[] = {')'};
    static constexpr Byte kTimes[] = {'*'};
    sink.Bytes(kSquareOpen);
    WriteRepeatedSquares(sink, m / 2);
    sink.Bytes(kClose);
    if (m % 2 == 1) {
        sink.Bytes(kTimes);
        sink.Base();
    }
}

// base^n bracketed: (D(x)*x) for n = 3, (1/(D(x))) for n = -2, (1) for n = 0.
template <class Sink>
void WritePower(Sink& sink, std::int32_t n) {
    const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    static constexpr Byte kOpen[] = {'('};
    static constexpr Byte kClose[] = {')'};
    static constexpr Byte kReciprocalOpen[] = {'(', kOneToken, '/', '('};
    static constexpr Byte kReciprocalClose[] = {')', ')'};
    sink.Bytes(n >= 0 ? ByteSpan(kOpen) : ByteSpan(kReciprocalOpen));
    WriteRepeatedSquares(sink, m);
    sink.Bytes(n >= 0 ? ByteSpan(kClose) : ByteSpan(kReciprocalClose));
}

}  // namespace vantorel
