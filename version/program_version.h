// What a program of the project says to --version: its name, the project's
// version and the commit it was built from, where the build knew it.
#pragma once

#include <string>
#include <string_view>

namespace lccalc {

// "0.1.0", the project's version (CMake's project VERSION).
std::string_view ProgramVersion();

// The commit the build was made from, "33a753e1b2c3" or, with tracked files
// changed since, "33a753e1b2c3+changes"; empty when the build could not
// tell (no git, or sources that are no checkout).
std::string_view BuildCommit();

// One line without its newline: "lccalc 0.1.0 (commit 33a753e1b2c3)", or
// "lccalc 0.1.0" without a commit.
std::string VersionLine(std::string_view program);

}  // namespace lccalc
