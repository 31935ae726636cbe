// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace reelmark {

// Watches, while it lives, for the machine standing still: one thread per CPU
// this process may run on, each kept on its CPU and, where allowed, at the
// lowest real-time priority, sleeps a millisecond at a time and notes how late
// it wakes. Ordinary load hardly delays a real-time thread; a virtual machine
// whose host stops it (for ~100 ms at times on a busy host) or a CPU taken by
// other real-time work delays every thread on that CPU, and shows here. Where
// real-time priority is refused the threads run at normal priority, and heavy
// load shows too.
class MachineStallWatch {
public:
    // Returns once every thread watches.
    MachineStallWatch();
    MachineStallWatch(const MachineStallWatch &) = delete;
    MachineStallWatch &operator=(const MachineStallWatch &) = delete;
    ~MachineStallWatch();

    // Ends the watch; what was seen stays.
    void stop();
    // The longest a watching thread woke late so far.
    std::chrono::microseconds longestStall() const { return std::chrono::microseconds(m_longest.load()); }

private:
    void watch(int cpu);

    std::vector<int> m_cpus;
    std::latch m_watching; // counts the threads not yet watching
    std::atomic<bool> m_stopping{false};
    std::atomic<long long> m_longest{0}; // microseconds
    std::vector<std::thread> m_threads;
};

} // namespace reelmark
