// lccalc-cli as a script sees it: exit codes, streams and batch mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"

namespace lccalc::test {
namespace {

ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
    return RunProcess(LCCALC_CLI_PATH, args, input);
}

struct OneRunCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

TEST(LccalcCli, OneCalculationExitCodesAndStreams) {
    const OneRunCase cases[] = {
        {"result", {"inductance", "1000", "100"}, 0, "Значение индуктивности: 253.30296 микрогенри\n", ""},
        {"coil turns", {"coil-turns", "10", "100", "5.6", "5.6"}, 0, "Количество витков катушки: 10.00000\n", ""},
        {"invalid", {"frequency", "0", "0"}, 1, "", "Введено неверное значение !\n"},
        {"fault", {"inductance", "1e39", "1"}, 2, "", "Floating point overflow.\n"},
        {"invalid operation", {"coil-turns", "1e-7", "1e-7", "1e-6", "0"}, 2, "", "Invalid floating point operation.\n"},
        // Field texts that look like options are still field texts.
        {"negative field", {"capacitance", "-5", "1"}, 1, "", "Введено неверное значение !\n"},
        {"dashes", {"capacitance", "--", "-"}, 1, "", "Введено неверное значение !\n"},
        {"exponent only", {"capacitance", "-e5", "1"}, 1, "", "Введено неверное значение !\n"},
        {"blanks kept", {"frequency", " 1", "1 "}, 1, "", "Введено неверное значение !\n"},
        {"bytes that are not UTF-8", {"frequency", "1\xff", "\xc3"}, 1, "", "Введено неверное значение !\n"},
    };
    for (const OneRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(LccalcCli, UsageErrorsExit64OnStderr) {
    const std::vector<std::vector<std::string>> usageErrors = {
        {}, {"nonsense", "1"}, {"inductance", "1"}, {"inductance", "1", "2", "3"}, {"--bogus"}, {"--batch", "x"},
        {"--help", "x"},
    };
    for (const auto& args : usageErrors) {
        const ProcessResult r = Cli(args);
        EXPECT_EQ(r.exitCode, 64) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    }
}

TEST(LccalcCli, UsageErrorsNameTheArgumentAsGiven) {
    // Bytes reach the parser as they come, UTF-8 or not (on Windows the
    // system's UTF-16 arguments become UTF-8 first; the cross stage tests that).
    for (const std::string name : {"индуктивность", "coil\xffturns"}) {
        const ProcessResult r = Cli({name, "1", "2"});
        EXPECT_EQ(r.exitCode, 64);
        EXPECT_NE(r.err.find("unknown calculator '" + name + "'"), std::string::npos) << r.err;
    }
}

// lccalc-cli with its standard output on /dev/full, where every write fails.
ProcessResult CliIntoFullDisk(const std::vector<std::string>& args, const std::string& input = {}) {
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" >/dev/full", LCCALC_CLI_PATH};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return RunProcess("/bin/sh", shellArgs, input);
}

TEST(LccalcCli, OutputThatCannotBeWrittenExits74) {
    struct FullDiskCase {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int exitCode;
    };
    const FullDiskCase cases[] = {
        {"result", {"inductance", "1000", "100"}, "", 74},
        {"help", {"--help"}, "", 74},
        {"batch", {"--batch"}, "inductance\t1000\t100\n", 74},
        // Nothing goes to stdout for these: their exit codes stand.
        {"invalid input writes to stderr", {"frequency", "0", "0"}, "", 1},
        {"fault writes to stderr", {"inductance", "1e39", "1"}, "", 2},
        {"empty batch", {"--batch"}, "", 0},
    };
    for (const FullDiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CliIntoFullDisk(c.args, c.input).exitCode, c.exitCode);
    }
}

TEST(LccalcCli, BatchInputThatCannotBeReadExits74) {
    // A directory as standard input opens, but every read of it fails
    // (EISDIR): that is no end of input, and the lines before are missing.
    const ProcessResult r = RunProcess("/bin/sh", {"-c", "exec \"$0\" --batch </", LCCALC_CLI_PATH});
    EXPECT_EQ(r.exitCode, 74);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("standard input could not be read"), std::string::npos) << r.err;
}

TEST(LccalcCli, HelpListsEveryCalculatorWithUnits) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ProcessResult r = Cli({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.err.empty());
        for (const char* text :
             {"inductance frequency[kHz] capacitance[pF]", "capacitance frequency[kHz] inductance[µH]",
              "frequency capacitance[nF] inductance[µH]",
              "coil-turns inductance[µH] winding-diameter[mm] wire-diameter[mm] pitch[mm]",
              "coil-inductance winding-length[mm] diameter[mm] turns", "exits 74", "UTF-16"}) {
            EXPECT_NE(r.out.find(text), std::string::npos) << text;
        }
    }
}

TEST(LccalcCli, BatchAnswersEveryLineInOrder) {
    const std::string input =
        "inductance\t1000\t100\n"
        "frequency\t0\t0\n"
        "inductance\t1e39\t1\n"
        "coil-turns\t1e-7\t1e-7\t1e-6\t0\n"
        "capacitance\t1000\t253.30296\r\n"
        "nonsense\t1\n"
        "frequency\t1\n"
        "\n"
        "coil-inductance\t56\t100\t10";  // no newline at the end
    const ProcessResult r = Cli({"--batch"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(r.out,
              "result\tЗначение индуктивности: 253.30296 микрогенри\n"
              "invalid\n"
              "fault\tOverflow\n"
              "fault\tInvalidOperation\n"
              "result\tЗначение емкости: 0.10000 нанофарад\n"
              "error\tunknown calculator\n"
              "error\tfrequency takes 2 fields, got 1\n"
              "error\tunknown calculator\n"
              "result\tИндуктивность катушки: 10.00000 микрогенри\n");
}

TEST(LccalcCli, BatchCarriesOnThroughHostileLines) {
    std::string input;
    input += "frequency\t" + std::string(1'000'000, '7') + "\t1\n";  // mantissa overflow
    input += "frequency\t\xff\xfe\t1\n";
    input += std::string("frequency\t1\0\t1\n", 15);
    input += "frequency\t1\t1\n";
    const ProcessResult r = Cli({"--batch"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "fault\tOverflow\ninvalid\ninvalid\nresult\tЗначение частоты: 5032.92121 килогерц\n");
}

// Lines are read in chunks of 64 KiB: many short lines put line ends at
// every place in a chunk, and lines that straddle two chunks.
TEST(LccalcCli, BatchAnswersLinesAcrossReadChunks) {
    std::string input, expected;
    for (int i = 0; i < 20'000; ++i) {
        input += i % 2 == 0 ? "inductance\t1000\t100\n" : "frequency\t1\t1\r\n";
        expected += i % 2 == 0 ? "result\tЗначение индуктивности: 253.30296 микрогенри\n"
                               : "result\tЗначение частоты: 5032.92121 килогерц\n";
    }
    const ProcessResult r = Cli({"--batch"}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out == expected) << r.out.size() << " bytes out, " << expected.size() << " expected";
}

}  // namespace
}  // namespace lccalc::test
