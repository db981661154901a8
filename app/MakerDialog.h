#pragma once

// The small dialog of 問題を作成: 難易度 0..3, beside it グレード (a range of the logic solver's
// grades, when checked), 対称 and 乱数の種, with OK and Cancel. It starts from the settings last
// used; the tries stay as they were.

#include <PuzzleMaker.h>
#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace kazoru {

class MakerDialog final : public QDialog {
public:
    MakerDialog(const maker::MakeSettings& settings, QWidget* parent);

    maker::MakeSettings Settings() const;

private:
    maker::MakeSettings settings_;
    QSpinBox* level_ = nullptr;
    QCheckBox* symmetric_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QCheckBox* graded_ = nullptr;
    QDoubleSpinBox* leastGrade_ = nullptr;
    QDoubleSpinBox* greatestGrade_ = nullptr;
};

} // namespace kazoru
