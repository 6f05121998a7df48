// Runs a program with the given arguments and standard input, and collects
// its exit code and both output streams.
#pragma once

#include <string>
#include <vector>

namespace lccalc::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

}  // namespace lccalc::test
