// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/art/Artwork.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace reelmark {

class ContrastSwitch;

// The About window: a fixed dialog-framed window that is not modal. It shows
// no game data. "Goto Reelmark" hides it and brings `mainWindow` back; its
// close box closes it for good (the window deletes itself).
class FrmAbout final : public QWidget {
    Q_OBJECT
public:
    FrmAbout(const Artwork &artwork, QWidget *mainWindow);
    ~FrmAbout() override;

    // The high-contrast look, or the design's.
    void setHighContrast(bool on);

signals:
    // The window was hidden by "Goto Reelmark" or closed by its close box.
    void left();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void gotoMainWindow();

    QWidget *m_mainWindow;
    QPushButton *m_return = nullptr;
    std::unique_ptr<ContrastSwitch> m_contrast;
};

} // namespace reelmark
