#pragma once

// A status line that only keeps its text, for tests of what the display writes there.

#include <StatusLine.h>

namespace kazoru::testing {

class TextStatusLine final : public StatusLine {
public:
    void SetText(const QString& text) override { text_ = text; }
    QString Text() const override { return text_; }

private:
    QString text_;
};

} // namespace kazoru::testing
