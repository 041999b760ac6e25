/*
 * Fixed display strings for the program's name, version, purpose, origin, contact and terms, and
 * one heading; being inline, each is a single object shared by the sources that include the
 * header.
 */
#pragma once

namespace vantorel {

// The about block of the manual window, word for word.
inline constexpr const char* kProgramTitle = "Vantorel2D";
inline constexpr const char* kProgramVersion = "version 2.0, September 2018";
inline constexpr const char* kProgramPurpose = "Curves in R^2, defined as f(x,y)=0";
inline constexpr const char* kProgramAuthor = "The Vantorel2D developers";
inline constexpr const char* kProgramAddress =
    "Questions, reports and suggestions are welcome on the issue tracker of the Vantorel2D project.";
inline constexpr const char* kDistributionNotice = "Free software, without any warranty.";
inline constexpr const char* kManualHeading = "Manual";

}  // namespace vantorel
