#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace lccalc::test {

namespace {

// The pipes to and from the child; whatever is still open is closed on the
// way out, also when fork or a later step throws.
class Pipes {
public:
    Pipes() {
        for (int* p : {in, out, err}) {
            if (pipe(p) != 0) throw std::runtime_error("pipe");
        }
    }
    ~Pipes() {
        for (int* p : {in, out, err}) {
            for (int i : {0, 1}) Close(p[i]);
        }
    }
    Pipes(const Pipes&) = delete;
    Pipes& operator=(const Pipes&) = delete;

    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
};

// A child that exits before it has read all its input closes the pipe under
// our writes; the write must fail with EPIPE instead of killing the test
// with SIGPIPE. The old disposition comes back when the run ends.
class IgnoreSigpipe {
public:
    IgnoreSigpipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &old_);
    }
    ~IgnoreSigpipe() { sigaction(SIGPIPE, &old_, nullptr); }
    IgnoreSigpipe(const IgnoreSigpipe&) = delete;
    IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

private:
    struct sigaction old_ {};
};

[[noreturn]] void ExecChild(Pipes& p, const std::string& program, const std::vector<std::string>& args) {
    // The child starts with the default SIGPIPE, whatever the parent does.
    signal(SIGPIPE, SIG_DFL);
    dup2(p.in[0], 0);
    dup2(p.out[1], 1);
    dup2(p.err[1], 2);
    for (int fd : {p.in[0], p.in[1], p.out[0], p.out[1], p.err[0], p.err[1]}) close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
    Pipes p;
    const IgnoreSigpipe ignoreSigpipe;
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) ExecChild(p, program, args);
    Pipes::Close(p.in[0]);
    Pipes::Close(p.out[1]);
    Pipes::Close(p.err[1]);
    fcntl(p.in[1], F_SETFL, O_NONBLOCK);

    ProcessResult result;
    std::size_t written = 0;
    if (input.empty()) Pipes::Close(p.in[1]);
    char buffer[65536];
    while (p.out[0] >= 0 || p.err[0] >= 0) {
        pollfd fds[3];
        nfds_t n = 0;
        for (const int fd : {p.out[0], p.err[0]}) {
            if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
        }
        if (p.in[1] >= 0) fds[n++] = {p.in[1], POLLOUT, 0};
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll");
        }
        for (nfds_t i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == p.in[1]) {
                const ssize_t w = write(p.in[1], input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                // EPIPE: the child closed its input; the rest is not wanted.
                const bool failed = w < 0 && errno != EINTR && errno != EAGAIN;
                if (failed || written == input.size()) Pipes::Close(p.in[1]);
                continue;
            }
            int& fd = fds[i].fd == p.out[0] ? p.out[0] : p.err[0];
            const ssize_t r = read(fd, buffer, sizeof buffer);
            if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (r <= 0) {
                Pipes::Close(fd);
            } else {
                (&fd == &p.out[0] ? result.out : result.err).append(buffer, static_cast<std::size_t>(r));
            }
        }
    }
    Pipes::Close(p.in[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid");
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace lccalc::test
