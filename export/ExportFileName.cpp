#include "export/ExportFileName.h"

namespace vantorel {

std::string ExportFileName(const std::string& chosen) {
    if (chosen.size() >= 4 && chosen[chosen.size() - 4] == '.') return chosen;
    return chosen + ".png";
}

}  // namespace vantorel
