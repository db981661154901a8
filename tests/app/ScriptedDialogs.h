#pragma once

// Message boxes answered by the test: each box shown is recorded, and the question gets the
// answer set beforehand.

#include <Dialogs.h>
#include <vector>

namespace kazoru::testing {

class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Question, Message, Error };

    struct Box {
        Kind BoxKind;
        QString Caption;
        QString Text;
        bool operator==(const Box&) const = default;
    };

    bool ConfirmAnswer = true;
    std::vector<Box> Shown;

    bool Confirm(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Question, caption, text });
        return ConfirmAnswer;
    }

    void Inform(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Message, caption, text });
    }

    void ShowError(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Error, caption, text });
    }
};

} // namespace kazoru::testing
