#pragma once

// The window's one line of status text, set whole by the operation that shows it. The display
// writes its candidate text through this, so it needs no widgets.

#include <QString>

namespace kazoru {

class StatusLine {
public:
    virtual ~StatusLine() = default;

    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

} // namespace kazoru
