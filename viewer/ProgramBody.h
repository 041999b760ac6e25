#pragma once

#include <random>

namespace vantorel {

// A generator seeded from the clock, so that every run of the program
// starts from other parameter values.
std::mt19937_64 ClockSeededRandom();

// The program: creates the application and the main window and runs until
// the main window has closed.
int RunVantorel2D(int argc, char** argv);

}  // namespace vantorel
