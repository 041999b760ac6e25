#pragma once

namespace vantorel {

// The about block of the manual window, word for word.
inline constexpr const char* kProgramTitle = "Vantorel2D";
// The project's version, as --version prints it.
inline constexpr const char* kProgramVersion = "version " VANTOREL_VERSION;
inline constexpr const char* kProgramPurpose = "Curves in R^2, defined as f(x,y)=0";
inline constexpr const char* kProgramAuthor = "The Vantorel2D developers";
inline constexpr const char* kProgramAddress =
    "Questions, reports and suggestions are welcome on the issue tracker of the Vantorel2D project.";
inline constexpr const char* kDistributionNotice = "Free software, without any warranty.";
inline constexpr const char* kManualHeading = "Manual";

// Help > About: the program, its version, its purpose and its licence.
inline constexpr const char* kAboutTitle = "About Vantorel2D";
inline constexpr const char* kAboutText =
    "Vantorel2D " VANTOREL_VERSION "\n"
    "Curves in R^2, defined as f(x,y)=0\n\n"
    "The Vantorel2D developers\n"
    "Licence: MIT. Free software, without any warranty.";

}  // namespace vantorel
