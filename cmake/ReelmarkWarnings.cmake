# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every target of the project links this for its warning set; CI builds turn
# the warnings into errors with REELMARK_WERROR.
add_library(reelmark_warnings INTERFACE)
target_compile_options(reelmark_warnings INTERFACE -Wall -Wextra -Wpedantic
  $<$<BOOL:${REELMARK_WERROR}>:-Werror>)
