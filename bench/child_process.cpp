#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace {

std::int64_t MonotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// An unlinked temporary file: output goes to files, so no pipe can fill and stall.
int TemporaryFile()
{
    char name[] = "/tmp/palla-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file");
    unlink(name);
    return fd;
}

std::string ReadAll(int fd)
{
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

std::string NameOf(const std::string &assignment)
{
    return assignment.substr(0, assignment.find('='));
}

} // namespace

std::map<std::string, double> ChildRun::Values() const
{
    std::map<std::string, double> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = std::strtod(line.c_str() + equals + 1, nullptr);
    }
    return values;
}

ChildRun RunChild(const std::vector<std::string> &arguments,
                  const std::vector<std::string> &environment)
{
    std::vector<std::string> variables = environment;
    for (char **e = environ; *e; ++e) {
        bool overridden = false;
        for (const std::string &mine : environment)
            overridden = overridden || NameOf(mine) == NameOf(*e);
        if (!overridden)
            variables.emplace_back(*e);
    }
    std::vector<char *> envp;
    envp.reserve(variables.size() + 1);
    for (std::string &v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const int out = TemporaryFile();
    const int err = TemporaryFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    ChildRun run;
    pid_t pid = 0;
    run.spawnedAtNs = MonotonicNs();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        close(out);
        close(err);
        throw std::runtime_error("cannot start " + arguments.front());
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("lost track of " + arguments.front());
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadAll(out);
    run.errors = ReadAll(err);
    return run;
}
