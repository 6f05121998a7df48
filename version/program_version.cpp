#include "version/program_version.h"

#include "version/build_commit.h"

namespace lccalc {

std::string_view ProgramVersion() { return LCCALC_VERSION; }

std::string_view BuildCommit() { return LCCALC_BUILD_COMMIT; }

std::string VersionLine(std::string_view program) {
    std::string line(program);
    line += ' ';
    line += ProgramVersion();
    if (!BuildCommit().empty()) {
        line += " (commit ";
        line += BuildCommit();
        line += ')';
    }
    return line;
}

}  // namespace lccalc
