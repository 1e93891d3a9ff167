#pragma once

// For tests that run their statement in a child process of their own (a death test in the
// "threadsafe" style re-runs the test binary): limits and rights that must not reach the other
// tests.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Root may write in any folder and read any file; a test of what a user meets without those
// rights drops them for this process. True when the process now has only a user's rights.
inline bool DropFileAccessOverride()
{
    if (geteuid() != 0)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Writes beyond this many bytes fail for this process from now on (ulimit -f).
inline bool LimitFileSize(rlim_t bytes)
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Runs work in a forked process with the file size signal's default action (a write beyond the
// limit then ends it on the spot, as a crash would); the signal that ended it, 0 when work
// returned, -1 when it could not be run or did not end within 30 s (it is then killed).
inline int SignalThatEnded(const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        std::_Exit(0);
    }
    int status = 0;
    for (int i = 0; i < 3000; ++i) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        if (done < 0)
            return -1;
        const timespec tick{0, 10'000'000};
        nanosleep(&tick, nullptr);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Sets a file's times this many seconds into the past, as if it had been left there that long.
inline bool Age(const std::string& path, int seconds)
{
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    return utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Collects what went wrong in the child; the child's exit code and standard error carry it to
// the test in the parent.
// Removes a folder the child made, folders it locked included (the child ends without running
// destructors, so nothing else would).
inline void RemoveChildFolder(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code e;
    if (path.empty() || !fs::is_directory(path, e))
        return;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, e);
    for (auto it = fs::recursive_directory_iterator(path, e); !e && it != fs::recursive_directory_iterator();
         it.increment(e))
        if (it->is_directory(e))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(path, e);
}

// The messages wait for the end: under a file size limit standard error may not take them.
struct CChildChecks {
    int failures = 0;
    std::string messages;
    std::vector<std::string> folders; // removed at the end, with the child's own test home
    void RemoveOnExit(const std::string& folder) { folders.push_back(folder); }
    void Check(bool ok, const std::string& what)
    {
        if (!ok) {
            ++failures;
            messages += "child: " + what + "\n";
        }
    }
    [[noreturn]] void Exit()
    {
        struct rlimit limit {};
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0) {
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::fputs(messages.c_str(), stderr);
        std::fflush(stderr);
        if (const char* home = std::getenv("TESSARO_TEST_HOME"))
            folders.push_back(home);
        for (const std::string& f : folders)
            RemoveChildFolder(f);
        std::_Exit(failures == 0 ? 0 : 1);
    }
};

// Runs body in a child process; the test fails with the child's messages if any check failed
// or the child was killed (by SIGXFSZ, say).
#define EXPECT_IN_CHILD(body)                                                                                          \
    do {                                                                                                               \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                                \
        EXPECT_EXIT(                                                                                                   \
            {                                                                                                          \
                CChildChecks child;                                                                                    \
                body(child);                                                                                           \
                child.Exit();                                                                                          \
            },                                                                                                         \
            ::testing::ExitedWithCode(0), "");                                                                         \
    } while (0)
