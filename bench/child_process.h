#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One finished run of a measured executable.
struct ChildRun
{
    std::int64_t spawnedAtNs = 0; // monotonic clock, just before the spawn
    int exitStatus = -1;          // the exit code, or -1 when it did not exit normally
    std::string output;           // its stdout
    std::string errors;           // its stderr

    // The key=value lines of its output.
    std::map<std::string, double> Values() const;
};

// Runs an executable to its end with some environment variables set on top of ours.
ChildRun RunChild(const std::vector<std::string> &arguments,
                  const std::vector<std::string> &environment);
