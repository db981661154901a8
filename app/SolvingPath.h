#pragma once

// The path beside the board (表示 → 解き筋): the grade on top, then every step from the position
// where the list was made, numbered, with its technique, difficulty and what it does. Choosing
// a step tells the owner, which shows the board as it stood before it.

#include <LogicSolver.h>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;

namespace kazoru {

class SolvingPath final : public QWidget {
public:
    // chosen gets the index of the step chosen in the list.
    SolvingPath(QWidget& parent, std::function<void(int)> chosen);

    void Show(const logic::LogicPath& path);
    const logic::LogicPath& Path() const { return path_; }
    QListWidget& Steps() { return *steps_; }

private:
    QLabel* grade_;
    QListWidget* steps_;
    logic::LogicPath path_;
};

} // namespace kazoru
