// What lccalc answers without opening a window: --help (or -h) prints its
// usage, --version its name, version and commit, both to standard output.
// Read before Qt starts, so that neither needs a display; --lang has been
// taken out of the arguments by then, and chooses the help's language.
#pragma once

#include <string>

#include "languages/language_texts.h"

namespace lccalc {

enum class InfoRequest { None, Help, Version };

// The first --help, -h or --version among the arguments after the
// program's name; None without one.
InfoRequest FindInfoRequest(int argc, char* argv[]);

// The text the request prints, with its final newline; empty for None.
std::string InfoText(InfoRequest request, const Language& language);

}  // namespace lccalc
