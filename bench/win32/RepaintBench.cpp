// What a repaint of the main window costs under Wine: a 25 x 25 board (the largest the dialog
// makes) repainted whole, as Fill Again and New ask for it (invalidated with erasing), and one cell
// at a time, as an entry asks for it; each handled at once with UpdateWindow and waited for with
// GdiFlush; and a zoom change between 300 and 400 % and a resize at 400 % under Fit to Window, from
// the command or the move to the last paint. Prints the median and the maximum in ms.
//   repaint_bench [repetitions]
#include "board/BoardSetup.h"
#include "frontend/win32/Win32Platform.h"
#include "generation/PuzzleJob.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelvar {
namespace {

using Time = std::chrono::steady_clock;

double milliseconds(Time::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void handleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Times repaint once per repetition, each after the waiting messages are handled.
template <class Repaint> void report(const char* name, int repetitions, Repaint repaint)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        handleWaitingMessages();
        const auto start = Time::now();
        repaint(i);
        GdiFlush();
        times.push_back(milliseconds(Time::now() - start));
    }
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %8.3f ms   max %8.3f ms   (%d runs)\n", name, times[times.size() / 2],
                times.back(), repetitions);
    std::fflush(stdout);
}

int run(int repetitions)
{
    Win32Platform platform{GetModuleHandleA(nullptr)};
    ShellState shell{platform.services()};
    MainWindowData windowData{shell};
    platform.program.setWindowData(&windowData);
    if (!platform.program.registerMainWindowClass() || !platform.program.createMainWindow()) {
        std::fprintf(stderr, "the main window cannot be made\n");
        return 1;
    }
    PuzzleRequest request;
    request.rows = request.columns = 25;
    request.seed = 1;
    PuzzleJob job(request);
    finishJob(job);
    makeSolutionCurrent(shell.app, job.solution(), PuzzleLevel::Any);
    platform.window.show();
    fitWindowToBoard(shell);
    const HWND window = platform.handles.mainWindow;
    UpdateWindow(window);

    report("whole board, erased", repetitions, [&](int) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    });
    const Board& board = *shell.app.currentBoard;
    report("one cell", repetitions, [&](int i) {
        const int row = 1 + i % (board.rowCount - 1), column = 1 + (i / 7) % (board.columnCount - 1);
        const RECT cell{column * board.cellWidth, row * board.cellHeight, (column + 1) * board.cellWidth,
                        (row + 1) * board.cellHeight};
        InvalidateRect(window, &cell, FALSE);
        UpdateWindow(window);
    });
    report("zoom 300 % <-> 400 %", repetitions, [&](int i) {
        onCommand(shell, i % 2 ? IDM_ZOOM_300 : IDM_ZOOM_400);
        UpdateWindow(window);
    });
    onCommand(shell, IDM_ZOOM_400);
    onCommand(shell, IDM_FIT_TO_WINDOW);
    RECT frame{};
    GetWindowRect(window, &frame);
    report("resize at 400 %, fitted", repetitions, [&](int i) {
        const int grow = i % 2 ? 0 : 40;
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + grow, frame.bottom - frame.top + grow,
                     SWP_NOMOVE | SWP_NOZORDER);
        UpdateWindow(window);
    });
    std::printf("at the end: %d %% in a client of %d x %d\n", shell.zoom.percent,
                platform.window.clientSize().width, platform.window.clientSize().height);
    DestroyWindow(window);
    return 0;
}

} // namespace
} // namespace kelvar

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 0;
    return kelvar::run(repetitions > 0 ? repetitions : 50);
}
