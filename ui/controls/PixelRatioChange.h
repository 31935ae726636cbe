// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QtGlobal>

namespace reelmark {

// Whether the event tells a widget that its device pixel ratio may have
// changed, so that pictures drawn for the old ratio are drawn again. Qt 6.6
// has a public event for it, sent once the new ratio holds; older Qt only
// sends its internal screen change.
inline bool isPixelRatioChange(const QEvent &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return event.type() == QEvent::DevicePixelRatioChange;
#else
    return event.type() == QEvent::ScreenChangeInternal;
#endif
}

} // namespace reelmark
