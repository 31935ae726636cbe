# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# check_includes.cmake on a small tree of its own: it names each include that
# breaks a layer, and only those, and fails.
# Run: cmake -DCHECK=<check_includes.cmake> -DWORK=<folder> -P check_includes_finds.cmake

file(REMOVE_RECURSE ${WORK})
function(source path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${WORK}/${path} "${text}\n")
endfunction()
source(game/Rules.h "#include \"game/Grid.h\"" "#include <vector>" "#include <QString>"
  "#include \"ui/hand/SpinSequence.h\"")
source(sound/Wave.cpp "#include \"sound/WinSound.h\"" "#  include <QtCore/QFile>" "#include <queue>"
  "#include \"services/EventPump.h\"")
source(services/Log.h "#include <qglobal.h>" "#include <string>")
source(ui/hand/Hand.cpp "#include \"ui/hand/GameDisplay.h\"" "#include \"game/Game.h\"" "#include \"ui/handy/X.h\""
  "#include \"ui/mainwindow/FrmMain.h\"" "#include <QObject>")
source(ui/mainwindow/FrmMain.cpp "#include <QMainWindow>" "#include \"ui/hand/SpinSequence.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "[^\n]*: includes [^\n]*" found "${output}")
list(SORT found)
set(expected
  "game/Rules.h: includes \"ui/hand/SpinSequence.h\", but game/ includes nothing of the windows"
  "game/Rules.h: includes <QString>, but game/ includes nothing of Qt"
  "services/Log.h: includes <qglobal.h>, but services/ includes nothing of Qt"
  "sound/Wave.cpp: includes <QtCore/QFile>, but sound/ includes nothing of Qt"
  "ui/hand/Hand.cpp: includes \"ui/handy/X.h\", but ui/hand/ includes nothing of the windows"
  "ui/hand/Hand.cpp: includes \"ui/mainwindow/FrmMain.h\", but ui/hand/ includes nothing of the windows"
  "ui/hand/Hand.cpp: includes <QObject>, but ui/hand/ includes nothing of Qt")
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "the check found\n  ${found}\nnot\n  ${expected}\n(its output: ${output})")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "the check found the broken includes but did not fail")
endif()
if(NOT output MATCHES "7 include\\(s\\) break the layers")
  message(FATAL_ERROR "the check did not count the broken includes: ${output}")
endif()
