#pragma once

#include <array>

namespace vantorel {

// The sizes View > Interface Size offers, in per cent of the screen's own.
inline constexpr std::array<int, 4> kInterfaceSizes{100, 125, 150, 200};

// The size the user chose, 100 when none (or none offered) is saved.
int SavedInterfaceSize();
void SaveInterfaceSize(int percent);

// Before the application exists, which reads the scale factor once: the
// saved size becomes Qt's scale factor, unless the user set one himself.
void ApplySavedInterfaceSize();

}  // namespace vantorel
