#pragma once

#include <cstdint>
#include <string>

namespace vantorel::testing {

// What /proc/self/maps says about this process's memory.
struct MappingReport {
    std::uint64_t AnonymousExecutableBytes = 0;  // r-x mappings backed by no file
    bool AnyWritableExecutable = false;
    std::string PermissionsAt;                   // "r-xp" etc. of the mapping holding the address, "" if unmapped
};

MappingReport ReadProcessMaps(const void* address = nullptr);

}  // namespace vantorel::testing
