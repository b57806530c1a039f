#pragma once

#include <cstdio>

#include <gtest/gtest.h>
#include <sys/resource.h>

// The processor time a walk's process took, printed once its last case has
// ended: its own threads', and that of the children it waited for (the
// sandbox, stopped after its suite's last case). docs/testing.md adds these
// up per suite.
namespace cpureport {

inline double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

class Environment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        rusage self {};
        rusage children {};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("CPU time: %.1f s (user %.1f s, system %.1f s), and %.1f s in the processes it started\n",
            seconds(self.ru_utime) + seconds(self.ru_stime), seconds(self.ru_utime), seconds(self.ru_stime),
            seconds(children.ru_utime) + seconds(children.ru_stime));
        std::fflush(stdout);
    }
};

// Registered once a process, by the first unit that includes this.
inline ::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace cpureport
