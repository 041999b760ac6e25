/*
 * Reads the kernel's list of this process's mappings line by line, summing up executable memory
 * and noting the permissions at one address.
 */
#include "ProcessMaps.h"

#include <fstream>
#include <sstream>

namespace vantorel::testing {

MappingReport ReadProcessMaps(const void* address) {
    MappingReport report;
    const auto wanted = reinterpret_cast<std::uint64_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        // An anonymous mapping's line ends after the inode, which leaves path empty.
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const std::size_t dash = range.find('-');
        const std::uint64_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uint64_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (permissions[1] == 'w' && permissions[2] == 'x') report.AnyWritableExecutable = true;
        // Named regions such as [vdso] also have inode 0, so the path must be empty too.
        if (permissions.compare(0, 3, "r-x") == 0 && path.empty() && inode == "0")
            report.AnonymousExecutableBytes += end - start;
        // The end address is exclusive.
        if (address != nullptr && wanted >= start && wanted < end) report.PermissionsAt = permissions;
    }
    return report;
}

}  // namespace vantorel::testing
