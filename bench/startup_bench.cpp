// Start-up of mekaview against minimal_glut, a freeglut program that opens
// the same window, sets the same kind of GL state and draws a first frame
// of the same kind: wall time from exec to the first swapped frame and peak
// resident memory, over repeated runs of both, taken in turns in the same
// run.
//
//   startup_bench [runs]     (default 15)
//
// Runs both programs in the current folder (where the texture images are),
// with first_swap_shim preloaded: the child takes the time just before its
// exec, the shim at the first swap, after which it ends the process, and
// wait4 gives the peak resident size. mekaview, minimal_glut and the shim
// are looked up next to this program.

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;     // exec to first swapped frame
    long rssKiB;   // peak resident set size
};

std::int64_t monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (std::int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

std::string ownFolder()
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string s(path);
    std::size_t slash = s.rfind('/');
    return slash == std::string::npos ? "." : s.substr(0, slash);
}

bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Reads exactly `size` bytes from fd within the deadline; false on EOF or
// time-out.
bool readFully(int fd, void* buffer, std::size_t size, std::int64_t deadlineNs)
{
    char* p = static_cast<char*>(buffer);
    while (size > 0) {
        int left = (int)std::max<std::int64_t>(0, (deadlineNs - monotonicNs()) / 1000000);
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, left) <= 0)
            return false;
        ssize_t n = read(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= (std::size_t)n;
    }
    return true;
}

// One run of program; false if it did not reach its first swap.
bool runOnce(const std::string& program, const std::string& shim, Sample& sample)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;

    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The write end must survive the exec for the shim.
        int out = dup(fds[1]);
        setenv("FIRST_SWAP_FD", std::to_string(out).c_str(), 1);
        setenv("LD_PRELOAD", shim.c_str(), 1);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        std::int64_t start = monotonicNs();
        if (write(out, &start, sizeof start) != (ssize_t)sizeof start)
            _exit(126);
        execv(program.c_str(), argv);
        _exit(127);
    }
    close(fds[1]);

    const std::int64_t deadline = monotonicNs() + 30 * 1000000000LL;
    std::int64_t start = 0, swapped = 0;
    bool ok = readFully(fds[0], &start, sizeof start, deadline) &&
              readFully(fds[0], &swapped, sizeof swapped, deadline);
    if (!ok)
        kill(pid, SIGKILL);
    close(fds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.ms = (double)(swapped - start) / 1e6;
    sample.rssKiB = usage.ru_maxrss;
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double medianMs, minMs, maxMs, medianRssMiB, maxRssMiB;
};

Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> ms, rss;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        rss.push_back((double)s.rssKiB / 1024.0);
    }
    return {median(ms), *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()), median(rss),
            *std::max_element(rss.begin(), rss.end())};
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    if (argc > 1) {
        runs = std::atoi(argv[1]);
        if (runs < 1 || runs > 1000) {
            std::fprintf(stderr, "usage: %s [runs 1..1000]\n", argv[0]);
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "startup_bench: no DISPLAY; run under tools/with-xvfb.sh\n");
        return 2;
    }

    const std::string folder = ownFolder();
    const std::string shim = folder + "/first_swap_shim.so";
    const std::string names[2] = {"mekaview", "minimal_glut"};
    for (const std::string& path : {shim, folder + "/" + names[0], folder + "/" + names[1]}) {
        if (!isFile(path)) {
            std::fprintf(stderr, "startup_bench: %s not found\n", path.c_str());
            return 2;
        }
    }
    int textures = 0;
    for (const char* file : {"button.raw", "foot.raw", "gun.raw", "win.raw"})
        textures += isFile(file);

    // In turns, the order swapped every round, so that a slow spell of the
    // machine falls on both programs alike.
    std::vector<Sample> samples[2];
    for (int round = 0; round < runs; round++) {
        for (int k = 0; k < 2; k++) {
            int which = (round % 2 == 0) ? k : 1 - k;
            Sample s;
            if (!runOnce(folder + "/" + names[which], shim, s)) {
                std::fprintf(stderr, "startup_bench: %s did not reach its first frame\n",
                             names[which].c_str());
                return 1;
            }
            samples[which].push_back(s);
        }
    }

    Summary sum[2] = {summarise(samples[0]), summarise(samples[1])};
    char cwd[PATH_MAX];
    std::printf("start-up: exec to first swapped frame, %d runs of each, in %s (%d of 4 texture files)\n",
                runs, getcwd(cwd, sizeof cwd) ? cwd : "?", textures);
    std::printf("%-14s %10s %8s %8s %16s %13s\n", "program", "median ms", "min ms", "max ms",
                "peak RSS MiB med", "peak RSS max");
    for (int k = 0; k < 2; k++)
        std::printf("%-14s %10.1f %8.1f %8.1f %16.1f %13.1f\n", names[k].c_str(), sum[k].medianMs,
                    sum[k].minMs, sum[k].maxMs, sum[k].medianRssMiB, sum[k].maxRssMiB);
    std::printf("ratio mekaview / minimal_glut: time %.2f (target <= 1.3), peak RSS %.2f\n",
                sum[0].medianMs / sum[1].medianMs, sum[0].medianRssMiB / sum[1].medianRssMiB);
    return 0;
}
