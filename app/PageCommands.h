#pragma once

// 印刷… and 書き出し…: the page of what the board shows (the answer page in the answer view),
// titled by the open file and footed by the level of the entered position, which a rating
// solve on the runner finds first.

#include "WindowRoom.h"

#include <functional>

namespace kazoru {

class FileCommands;
class SolutionCommands;
struct PageContent;

class PageCommands final : public WindowRoom {
public:
    PageCommands(
        WindowContext& window, const FileCommands& files, const SolutionCommands& solutions);

    // The page of what the board shows, handed to use once its level is known.
    void PreparePage(std::function<void(const PageContent&)> use);

    void UpdateCommands() override;

private:
    void Print();
    void Export();

    const FileCommands& files_;
    const SolutionCommands& solutions_;
    QAction* print_;
    QAction* export_;
};

} // namespace kazoru
