#pragma once

// PopupMenu1: the digit menu of the paint box. It opens on a right click only while AutoPopup
// is on; pointer moves switch that per cell.

#include <QMenu>

namespace kazoru {

class PopupMenu final : public QMenu {
public:
    explicit PopupMenu(QWidget* parent)
        : QMenu(parent)
    {
    }

    bool AutoPopup = false;
};

} // namespace kazoru
