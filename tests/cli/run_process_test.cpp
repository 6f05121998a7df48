// The helper that starts the command line, on its own: if it dies or reads
// an exit code wrong, every command-line test reads wrong.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <csignal>
#include <string>

#include "run_process.h"

namespace lccalc::test {
namespace {

TEST(RunProcess, SurvivesAChildThatExitsBeforeReadingItsInput) {
    // A megabyte does not fit the pipe: the writes meet a closed pipe.
    const ProcessResult r = RunProcess("/bin/sh", {"-c", "exit 3"}, std::string(1 << 20, 'x'));
    EXPECT_EQ(r.exitCode, 3);
}

// A timer signal every millisecond, caught without SA_RESTART, so that poll,
// read and waitpid are interrupted while the child runs.
class TimerSignals {
public:
    TimerSignals() {
        struct sigaction onAlarm {};
        onAlarm.sa_handler = [](int) {};
        sigemptyset(&onAlarm.sa_mask);
        sigaction(SIGALRM, &onAlarm, &old_);
        const itimerval everyMillisecond{{0, 1000}, {0, 1000}};
        setitimer(ITIMER_REAL, &everyMillisecond, nullptr);
    }
    ~TimerSignals() {
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        sigaction(SIGALRM, &old_, nullptr);
    }
    TimerSignals(const TimerSignals&) = delete;
    TimerSignals& operator=(const TimerSignals&) = delete;

private:
    struct sigaction old_ {};
};

TEST(RunProcess, CarriesOnThroughInterruptedCalls) {
    const TimerSignals signals;
    // The child closes both streams and only then exits: the helper waits for
    // it while the signals keep coming.
    const ProcessResult r =
        RunProcess("/bin/sh", {"-c", "cat; echo err >&2; exec >&- 2>&-; sleep 0.3; exit 3"}, "in\n");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "in\n");
    EXPECT_EQ(r.err, "err\n");
}

}  // namespace
}  // namespace lccalc::test
