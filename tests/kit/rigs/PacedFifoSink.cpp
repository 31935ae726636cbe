// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound card for a program under test that has none: ALSA's file plugin,
// as the program's default device, writes into the FIFO this makes, and it
// reads the FIFO at the sound's byte rate, so each sound lasts as long as on
// a card. It reads until SIGTERM or SIGINT.
// Usage: PacedFifoSink <fifo> <bytes per second>

#include "tests/kit/rigs/PacedFifoReader.h"

#include <cstdio>
#include <exception>
#include <string>

#include <pthread.h>
#include <signal.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: PacedFifoSink <fifo> <bytes per second>\n");
        return 2;
    }
    // Blocked before the reader's thread starts, which keeps the mask: the
    // signals wait for sigwait below, and the reader then ends in order.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        const reelmark::PacedFifoReader reader(argv[1], std::stoul(argv[2]));
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "PacedFifoSink: %s\n", error.what());
        return 1;
    }
    return 0;
}
