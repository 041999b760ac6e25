#pragma once

namespace vantorel {

// The program: creates the application and the main window and runs until
// the main window has closed.
int RunVantorel2D(int argc, char** argv);

}  // namespace vantorel
