#include <BoardModel.h>
#include <BoardPicture.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kazoru::BoardPicture picture;
    kazoru::BoardModel model(picture);
    model.ResetPuzzle();

    QScrollArea window;
    auto* board = new QLabel;
    board->setPixmap(QPixmap::fromImage(picture.Image()));
    window.setWidget(board);
    window.resize(339, 305);
    window.show();
    application.exec();
    return 0;
}
