#pragma once

// StatusBar1: one line of text across the whole bar, which is the status line of the display.

#include <QStatusBar>
#include <StatusLine.h>

namespace kazoru {

class StatusBar final : public QStatusBar, public StatusLine {
public:
    explicit StatusBar(QWidget* parent)
        : QStatusBar(parent)
    {
    }

    void SetText(const QString& text) override { showMessage(text); }
    QString Text() const override { return currentMessage(); }
};

} // namespace kazoru
