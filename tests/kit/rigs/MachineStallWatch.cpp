// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/rigs/MachineStallWatch.h"

#include <pthread.h>
#include <sched.h>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Nap = std::chrono::milliseconds(1);

// The CPUs this process may run on; one entry of -1 when that is unknown.
std::vector<int> allowedCpus()
{
    std::vector<int> cpus;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                cpus.push_back(cpu);
    }
    if (cpus.empty())
        cpus.push_back(-1);
    return cpus;
}

} // namespace

MachineStallWatch::MachineStallWatch()
    : m_cpus(allowedCpus())
    , m_watching(static_cast<std::ptrdiff_t>(m_cpus.size()))
{
    for (const int cpu : m_cpus)
        m_threads.emplace_back(&MachineStallWatch::watch, this, cpu);
    // Watching from here on: a stop before a thread's first nap would
    // otherwise go unseen.
    m_watching.wait();
}

MachineStallWatch::~MachineStallWatch()
{
    stop();
}

void MachineStallWatch::stop()
{
    m_stopping = true;
    for (std::thread &thread : m_threads)
        if (thread.joinable())
            thread.join();
}

void MachineStallWatch::watch(int cpu)
{
    // Both are wishes: unpinned, the thread still sees a stop of the whole
    // machine; at normal priority, it sees load as well.
    if (cpu >= 0) {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(cpu, &only);
        static_cast<void>(::pthread_setaffinity_np(::pthread_self(), sizeof only, &only));
    }
    sched_param priority{};
    priority.sched_priority = ::sched_get_priority_min(SCHED_FIFO);
    static_cast<void>(::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &priority));
    m_watching.count_down();

    while (!m_stopping) {
        const Clock::time_point before = Clock::now();
        std::this_thread::sleep_for(Nap);
        const long long late =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before - Nap).count();
        long long longest = m_longest.load();
        while (late > longest && !m_longest.compare_exchange_weak(longest, late)) {
        }
    }
}

} // namespace reelmark
