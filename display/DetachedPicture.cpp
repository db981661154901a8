/*
 * Swaps the model's picture for a null sink and compares cell values at both ends, so a digit
 * placed and removed again in between costs no copy.
 */
#include "DetachedPicture.h"

namespace kazoru {

DetachedPicture::DetachedPicture(BoardModel& model, PictureSink& picture)
    : model_(model)
    , picture_(picture)
{
    for (int index = 0; index < CellCount; ++index)
        valuesBefore_[index] = model.Board[index].Value;
    model.SetPicture(detached_);
}

DetachedPicture::~DetachedPicture()
{
    model_.SetPicture(picture_);
    for (int index = 0; index < CellCount; ++index) {
        const int value = model_.Board[index].Value;
        // Value 0 copies the blank glyph, which erases the old digit.
        if (value != valuesBefore_[index])
            picture_.CopyGlyph(value, ColumnOf(index), RowOf(index));
    }
}

} // namespace kazoru
