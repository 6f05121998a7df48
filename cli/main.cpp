// lccalc-cli: the calculators for scripts.
//
//   lccalc-cli CALC FIELD...   one calculation; the result on stdout (exit 0),
//                              the invalid-input text (exit 1) or the fault
//                              (exit 2) on stderr, each with a line of its
//                              own after it that names the refused field;
//                              usage errors exit 64, and input that cannot
//                              be read or output that cannot be written
//                              exits 74.
//   lccalc-cli --batch [--notes]
//                              TAB-separated lines on stdin, one answer line
//                              each on stdout.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include "cli/batch_line.h"
#include "cli/cli_texts.h"
#include "cli/field_reason.h"
#include "cli/turns_note.h"
#include "cli/utf8_text.h"
#include "core/arithmetic/arithmetic_environment.h"
#include "core/calculators/calculator_answer.h"
#include "core/calculators/calculator_table.h"

namespace {

using lccalc::Calculator;
using lccalc::CalculatorAnswer;

constexpr int kExitResult = 0;
constexpr int kExitInvalid = 1;
constexpr int kExitFault = 2;
constexpr int kExitUsage = 64;    // EX_USAGE
constexpr int kExitIoError = 74;  // EX_IOERR: standard input could not be read or standard output written

// False when the text did not all reach the stream's buffer.
bool WriteOut(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

// Says on stderr why standard output failed, from errno as the failed
// write or flush left it.
int OutputFailed() {
    const int error = errno;
    WriteOut(stderr, lccalc::cli::Fill(lccalc::cli::Texts().writeFailed, {std::strerror(error)}));
    return kExitIoError;
}

// Writes the text to stdout and flushes it: a full disk or a closed file
// shows only on the flush, and the exit status must say so.
int WriteResult(std::string_view text, int status) {
    const bool written = WriteOut(stdout, text);
    return std::fflush(stdout) == 0 && written ? status : OutputFailed();
}

std::string UsageText() {
    std::string text(lccalc::cli::Texts().helpHead);
    for (const Calculator& c : lccalc::kCalculators) {
        text += "  ";
        text += c.name;
        for (const auto& field : c.fields) {
            text += ' ';
            text += field.name;
            if (const std::string_view symbol = lccalc::UnitSymbol(field.unit); !symbol.empty()) {
                text += '[';
                text += symbol;
                text += ']';
            }
        }
        text += "\n      ";
        text += c.summary;
        text += '\n';
    }
    text += lccalc::cli::Texts().helpBody;
    return text;
}

int UsageError(std::string_view reason) {
    std::string text = "lccalc-cli: ";
    text += reason;
    text += "\nUsage: lccalc-cli CALCULATOR FIELD...  |  --batch [--notes]  |  --help\nCalculators:";
    for (const Calculator& c : lccalc::kCalculators) {
        text += ' ';
        text += c.name;
    }
    text += "\n'lccalc-cli --help' lists their fields and units.\n";
    WriteOut(stderr, text);
    return kExitUsage;
}

int RunOne(const Calculator& calculator, const std::vector<std::string>& fieldArgs) {
    std::vector<std::u32string> texts;
    for (const std::string& arg : fieldArgs) texts.push_back(lccalc::DecodeUtf8Lenient(arg));
    const CalculatorAnswer answer = lccalc::RunCalculator(calculator, texts);
    const std::string text = lccalc::AnswerText(answer);
    switch (answer.kind) {
    case CalculatorAnswer::Kind::Result: return WriteResult(text + "\n", kExitResult);
    case CalculatorAnswer::Kind::Invalid: WriteOut(stderr, text + "\n"); return kExitInvalid;
    case CalculatorAnswer::Kind::Fault: WriteOut(stderr, text + "\n"); return kExitFault;
    case CalculatorAnswer::Kind::WrongFieldCount: break;
    }
    return UsageError(text);
}

// After the window's own text, a line in the command line's words: which
// field was refused and why; after a result, the note that the turns are
// only a lower bound.
void ExplainOutcome(const Calculator& calculator, const std::vector<std::string>& fieldArgs, int status) {
    std::vector<std::u32string> texts;
    for (const std::string& arg : fieldArgs) texts.push_back(lccalc::DecodeUtf8Lenient(arg));
    if (status == kExitInvalid || status == kExitFault) {
        const std::string reason = lccalc::cli::RefusedFieldReason(calculator, texts);
        if (!reason.empty()) WriteOut(stderr, "lccalc-cli: " + reason + "\n");
    } else if (status == kExitResult && lccalc::cli::IsLowerBoundTurns(calculator, texts)) {
        WriteOut(stderr, lccalc::cli::Texts().lowerBound);
    }
}

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

// Reads what stdin has, up to size bytes, into got: a line at a time from a
// terminal, as much as there is from a pipe or file; got is 0 at the end of
// the input. False when reading failed: what went unread was not the end.
bool ReadInput(char* buffer, std::size_t size, std::size_t& got) {
#ifdef _WIN32
    const int n = _read(0, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
    got = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n >= 0;
#else
    for (;;) {
        const ssize_t n = read(0, buffer, size);
        got = n > 0 ? static_cast<std::size_t>(n) : 0;
        if (n >= 0) return true;
        if (errno != EINTR) return false;
    }
#endif
}

// Lines are answered where they lie in the input buffer, and the answers
// gather in one output buffer: nothing is copied or allocated per line.
int RunBatch(bool notes) {
    constexpr std::size_t kChunk = 1 << 16;
    const bool interactive = IsTerminal(stdout);
    lccalc::cli::BatchAnswerer answerer(notes);
    bool firstLine = true;
    std::vector<char> input(kChunk);
    std::string out;
    out.reserve(2 * kChunk);
    std::size_t held = 0;  // the start of an unfinished line, at the front of input
    bool ended = false;
    while (!ended) {
        if (held == input.size()) input.resize(2 * input.size());  // a line longer than the buffer
        std::size_t got = 0;
        if (!ReadInput(input.data() + held, input.size() - held, got)) {
            // The answers so far stand; the status says the rest is missing.
            WriteResult(out, kExitResult);
            WriteOut(stderr, lccalc::cli::Texts().readFailed);
            return kExitIoError;
        }
        ended = got == 0;
        const std::size_t filled = held + got;
        std::size_t start = 0;
        while (start < filled) {
            const auto* newline = static_cast<const char*>(std::memchr(input.data() + start, '\n', filled - start));
            // The last line may lack its newline.
            if (newline == nullptr && !ended) break;
            const std::size_t stop = newline != nullptr ? static_cast<std::size_t>(newline - input.data()) : filled;
            std::string_view line(input.data() + start, stop - start);
            // Lines from a spreadsheet on another system may end in CR LF.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (firstLine) line = lccalc::cli::SkipByteOrderMark(line);
            firstLine = false;
            answerer.Answer(line, out);
            out += '\n';
            start = stop + 1;
            if (interactive || out.size() >= kChunk) {
                // Nobody reads what cannot be written: stop at the first failure.
                if (!WriteOut(stdout, out) || (interactive && std::fflush(stdout) != 0)) return OutputFailed();
                out.clear();
            }
        }
        held = start < filled ? filled - start : 0;
        std::memmove(input.data(), input.data() + filled - held, held);
    }
    return WriteResult(out, kExitResult);
}

#ifdef _WIN32
// The arguments as the system holds them, UTF-16, converted to UTF-8. argv
// has been through the ANSI code page, which turns every character it lacks
// (Cyrillic under code page 1252, say) into '?'.
std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv + 1, argv + argc};
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        // The length includes the terminating null, which std::string adds itself.
        const int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(length > 1 ? length - 1 : 0), '\0');
        if (length > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), length, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
}
#else
// The bytes as given: on POSIX systems an argument is a byte string already.
std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as everywhere else: no CR added before LF, no Ctrl-Z
    // taken as the end of the input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    lccalc::EstablishArithmeticEnvironment();
    std::vector<std::string> args = Arguments(argc, argv);
    if (args.empty()) return UsageError("no calculator given");

    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        if (args.size() != 1) return UsageError("--help takes no arguments");
        return WriteResult(UsageText(), kExitResult);
    }
    if (first == "--batch" || first == "--notes") {
        const std::string_view other = first == "--batch" ? "--notes" : "--batch";
        const bool notes = args.size() == 2 && args[1] == other;
        if (args.size() != 1 + (notes ? 1 : 0) || (!notes && first == "--notes")) {
            return UsageError("--batch takes only --notes; the lines come on stdin");
        }
        return RunBatch(notes);
    }
    if (!first.empty() && first[0] == '-') return UsageError("unknown option '" + first + "'");

    const Calculator* calculator = lccalc::FindCalculator(first);
    if (calculator == nullptr) return UsageError("unknown calculator '" + first + "'");
    args.erase(args.begin());
    const int status = RunOne(*calculator, args);
    ExplainOutcome(*calculator, args, status);
    return status;
}
