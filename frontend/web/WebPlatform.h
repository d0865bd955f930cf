// Every service of the page that the shell reaches, and the loop that carries the page's events
// to the shell. A dialog, a box or a file chooser shows and returns; its completion runs when the
// page posts how it ended. A dialog's idle work runs in slices between the page's events, each
// after the browser has had its turn, so the page never freezes and nothing waits on a stack.
#pragma once

#include "frontend/web/WebBoardFit.h"
#include "frontend/web/WebBoardGrid.h"
#include "frontend/web/WebBridge.h"
#include "frontend/web/WebStateFiles.h"
#include "platform/Printer.h"
#include "platform/TranslatedUiModel.h"
#include "platform/software/SoftwareDrawing.h"
#include "shell/ShellPlatform.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelvar {

struct ShellState;
class WebEventLoop;
class WebResources;

// Shift and Ctrl as the event being handled reports them.
class WebKeyState : public KeyState {
public:
    bool isKeyDown(Key key) const override;

    ModifierKeys held = ModifierKeys::None;
};

// The board's canvas below the menu bar, with the status line under it. The board is drawn in
// software and copied to the canvas, so it shows exactly what the software drawing makes, each of
// its pixels a whole square of device pixels.
class WebWindow : public Window {
public:
    void attach(ShellState& shell) { shell_ = &shell; }
    // The board's box or the pixel ratio changed: the next fitToBox looks again.
    void requestFit() { fitDue_ = true; }
    // Chooses the cells for a new board or a changed box (WebBoardFit), and sizes the window to them.
    void fitToBox();
    // Draws what was invalidated.
    void paintPending();
    bool closing() const { return closing_; }

    void invalidateRect(const Rect& rect, bool erase) override;
    void invalidateClient(bool erase) override;
    Size clientSize() const override { return client_; }
    Rect frameRect() const override;
    void move(const Rect& frame, bool repaint) override;
    void show() override;
    void postClose() override { closing_ = true; }
    // The page has no screen: points stay in the board's coordinates.
    Point clientToScreen(Point client) const override { return client; }
    // The page's title, which the browser shows on its tab.
    void setTitle(std::string_view title) override;
    // The page's menu bar wraps as the page does; the board box and the browser set its size.
    int menuBarWidth() const override { return 0; }
    void setResizable(bool) override {}
    int screenScale() const override { return 100; }

private:
    void resize(Size client);
    void sendSize();

    ShellState* shell_ = nullptr;
    BoardFit fit_;
    double ratio_ = 0;
    std::uint32_t fittedBoard_ = 0; // the boardsBuilt of the board fitted last
    bool fitDue_ = true;
    Size client_{200, 160};
    SoftwareCanvas canvas_{200, 160, {255, 255, 255}};
    std::optional<Rect> dirty_;
    BoardGridMirror grid_;
    bool closing_ = false;
};

class WebMenu : public Menu {
public:
    void setItemChecked(CommandId command, bool checked) override;
    void setItemGrayed(CommandId command, bool grayed) override;
    bool isItemChecked(CommandId command) const override { return checked_.count(command) != 0; }
    void popUp(Point screen, TrackButton button) override;

private:
    std::set<CommandId> checked_;
};

class WebStatusBar : public StatusBar {
public:
    bool create(std::string_view text) override;
    bool exists() const override { return exists_; }
    void setParts(std::span<const int> widths) override;
    void setText(int part, std::string_view text) override;
    int height() const override;
    // The page's status line wraps its text itself, so every text fits its first line.
    int textWidth(std::string_view) const override { return 0; }
    void setLowerText(std::string_view) override {}

private:
    bool exists_ = false;
};

class WebDialogControls : public DialogControls {
public:
    void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) override;
    void setTrackbarPosition(ControlId trackbar, int position) override;
    int trackbarPosition(ControlId trackbar) const override;
    void setProgressRange(ControlId bar, std::uint16_t maximum) override;
    void setProgressPosition(ControlId bar, int position) override;
    void setChecked(ControlId box, bool checked) override;
    bool isChecked(ControlId box) const override;
    void setNumber(ControlId control, int value) override;
    void setText(ControlId control, std::string_view text) override;
    std::string text(ControlId control) const override;
    void reserveRoomForText(ControlId control, std::string_view text) override;
    void enable(ControlId control, bool enabled) override;
    void end(int result) override;
    void runWhileIdle() override { idleWork = true; }
    void sendCommand(ControlId id) override;

    DialogEvents events;
    DialogDone done;
    std::optional<int> result;
    bool idleWork = false; // until the idle event declines or the dialog ends
};

// Each dialog shows and returns; it closes, and completes, once an event has ended it.
class WebModalDialogs : public ModalDialogs {
public:
    WebModalDialogs(WebEventLoop& loop, const WebResources& resources) : loop_(loop), resources_(resources) {}

    void runDialog(DialogId id, DialogEvents events, DialogDone done) override;
    void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document, DialogEvents events,
                           DialogDone done) override;

private:
    void run(DialogId id, const std::string& documentHtml, DialogEvents events, DialogDone done);

    WebEventLoop& loop_;
    const WebResources& resources_;
};

// The completions of the page's boxes and file choosers that are open, the innermost last: the
// page closes them in turn, each with an Answer event.
class WebAnswers {
public:
    using Answer = std::function<void(const web::Event& answer)>;

    void expect(Answer answer) { pending_.push_back(std::move(answer)); }
    void answer(const web::Event& answer);
    // A box or a file chooser is open.
    bool waiting() const { return !pending_.empty(); }

private:
    std::vector<Answer> pending_;
};

// Files live in a folder of the program's memory: an opened file is copied there from the
// player's, and a file the shell writes there is handed to the player as a download.
class WebFileDialogs : public FileDialogs {
public:
    explicit WebFileDialogs(WebAnswers& answers);

    void askSavePath(const FileDialogRequest& request, PathChosen chosen) override;
    void askOpenPath(const FileDialogRequest& request, PathChosen chosen) override;
    // Downloads every file of the folder that was written since the last look.
    void deliverWrittenFiles();

private:
    WebAnswers& answers_;
    std::map<std::string, std::vector<char>> known_;
};

class WebMessageBoxes : public MessageBoxes {
public:
    explicit WebMessageBoxes(WebAnswers& answers) : answers_(answers) {}

    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                     std::function<void()> closed) override;

private:
    WebAnswers& answers_;
};

// A write that the browser refuses (its storage full) is told once in the status line.
class WebSettings : public SettingsStore {
public:
    explicit WebSettings(StatusBar& statusBar) : statusBar_(statusBar) {}
    std::unique_ptr<SettingsKey> openForReading() override;
    std::unique_ptr<SettingsKey> createForWriting() override;

private:
    StatusBar& statusBar_;
    StorageFailureNote failures_;
};

class WebClock : public TickCount {
public:
    std::uint32_t ticks() override { return web::milliseconds(); }
};

// The texts in the page's language, the stored choice's (WebLanguage.h) from the start.
class WebResources : public Resources {
public:
    WebResources();

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::string_view translate(std::string_view english) override { return catalog_->find(english); }
    std::span<const char> helpText() override;

    // The Language submenu's checked command.
    CommandId languageChoice() const { return choice_; }
    // Speaks the choice's language from now on.
    void chooseLanguage(CommandId choice);
    // The language as the page's lang attribute names it.
    std::string_view languageTag() const { return language_.empty() ? "en" : language_; }
    const MessageCatalog& catalog() const { return *catalog_; }
    const ui::Model& model() const { return model_->model(); }

private:
    CommandId choice_;
    std::string_view language_;
    const MessageCatalog* catalog_ = nullptr;
    std::unique_ptr<ui::TranslatedModel> model_;
};

// Timers whose ticks come as the page's Timer events.
class WebTimers : public Timers {
public:
    void startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick) override;
    void stopTimer(TimerId id) override;
    // A Timer event of the page's: one tick of that timer, if it still runs.
    void fire(TimerId id);

private:
    std::map<TimerId, std::function<void()>> ticks_;
};

class WebClipboard : public Clipboard {
public:
    void setText(std::string_view text) override { web::setClipboardText(text); }
};

// The board's sheets as SVG images for the page's print style sheet, A4 as the style sheet's @page.
class WebPrinter : public Printer {
public:
    void print(const PrintDocument& document, PrintDone done) override;

    bool browserPrinting = false; // the browser prints already: no dialog of the page's own
};

// Image lists cut from the bitmaps built into the program.
class WebImageLoader : public ImageListLoader {
public:
    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;
};

// The decoded bitmap of that number, a file of the page or else a compressed strip, or none.
std::optional<RgbImage> embeddedBitmap(std::uint16_t number);

// The page's Program and the sink of its events: each event goes to the shell, or to the innermost
// dialog while one is open; after them the board is painted, written files are delivered, the
// innermost dialog's idle work gets its next slice of time, and a closed window ends the program.
class WebEventLoop : public Program, public web::EventSink {
public:
    WebEventLoop(WebWindow& window, WebKeyState& keys, WebFileDialogs& files, WebAnswers& answers,
                 WebTimers& timers, WebResources& resources, WebPrinter& printer)
        : window_(window), keys_(keys), files_(files), answers_(answers), timers_(timers),
          resources_(resources), printer_(printer)
    {
    }

    void attach(ShellState& shell) { shell_ = &shell; }

    bool createMainWindow() override;
    // Starts the program; from now on the page's events drive it, until the page shows its end.
    void start();

    void eventsPosted() override;
    void idleTime() override;

    // The dialog takes the dialog events from now on.
    WebDialogControls& pushDialog(std::unique_ptr<WebDialogControls> dialog);
    // Closes the innermost dialogs that have ended, each completing, once no event is being handled.
    void closeEndedDialogs();

private:
    void handle(const web::Event& event);
    void dispatch(const web::Event& event);
    void dispatchToDialog(const web::Event& event, WebDialogControls& dialog);
    void dispatchKey(const web::Event& event);
    // A command of the Language submenu: stored, marked, and the page's texts in the new language.
    void chooseLanguage(CommandId choice);
    void markLanguage();
    void browserPrints();
    void settle();
    void finish(int exitCode);

    WebWindow& window_;
    WebKeyState& keys_;
    WebFileDialogs& files_;
    WebAnswers& answers_;
    WebTimers& timers_;
    WebResources& resources_;
    WebPrinter& printer_;
    ShellState* shell_ = nullptr;
    std::vector<std::unique_ptr<WebDialogControls>> dialogs_;
    int handling_ = 0; // events being handled: a dialog's completion waits for their end
    bool ended_ = false;
};

struct WebPlatform {
    ShellPlatform services();
    void attach(ShellState& shell);

    WebKeyState keys;
    WebWindow window;
    WebMenu cellMenu;
    WebMenu settingsMenu;
    WebMenu gameMenu;
    WebStatusBar statusBar;
    WebAnswers answers;
    WebTimers timers;
    WebClipboard clipboard;
    SystemCalendar calendar;
    WebPrinter printer;
    WebFileDialogs fileDialogs{answers};
    WebResources resources;
    WebEventLoop loop{window, keys, fileDialogs, answers, timers, resources, printer};
    WebModalDialogs dialogs{loop, resources};
    WebMessageBoxes messageBoxes{answers};
    WebSettings settings{statusBar};
    WebClock clock;
    WebImageLoader imageLists;
    WebStateFiles stateFiles;
};

} // namespace kelvar
