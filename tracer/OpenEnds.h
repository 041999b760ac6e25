#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// While walks are continued across tiles, the tiles' open ends that no
// neighbouring tile's end matched, in the frame, and which of them a
// continued walk has met; none otherwise.
class TOpenEnds {
public:
    void Open(std::vector<DomainPoint> ends);
    void Close();

    // Whether end u was met.
    bool Met(std::size_t u) const { return EndMet[u] != 0; }

    // Whether `point` lies within `reach` of an open end other than
    // `start`, where the continued walk began, that no walk met yet; that
    // end is then met, and needs no continued walk of its own.
    bool Reaches(const DomainPoint& point, const DomainPoint& start, double reach);

private:
    std::vector<DomainPoint> Ends;
    std::vector<std::uint8_t> EndMet;
};

}  // namespace vantorel
