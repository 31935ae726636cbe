// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation unit that a test framework's precompiled header is made
// with; the program itself is never run.
int main()
{
    return 0;
}
