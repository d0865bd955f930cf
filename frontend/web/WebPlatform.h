// Every service of the page that the shell reaches, and the loop that carries the page's events
// to the shell. The program is single-threaded as on the desktop: a modal dialog runs its own loop
// and the generation pumps it, each wait suspending the program (Asyncify) until the page posts an
// event, so the shell runs unchanged and the page never freezes.
#pragma once

#include "frontend/web/WebBridge.h"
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

// Shift and Ctrl as the event being handled reports them.
class WebKeyState : public KeyState {
public:
    bool isKeyDown(Key key) const override;

    ModifierKeys held = ModifierKeys::None;
};

// The board's canvas below the menu bar, with the status line under it. The board is drawn in
// software and copied to the canvas, so it shows exactly what the software drawing makes.
class WebWindow : public Window {
public:
    void attach(ShellState& shell) { shell_ = &shell; }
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

private:
    void resize(Size client);
    void sendSize();

    ShellState* shell_ = nullptr;
    Size client_{200, 160};
    SoftwareCanvas canvas_{200, 160, {255, 255, 255}};
    std::optional<Rect> dirty_;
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
    void setParts(int, int) override {}
    void setText(std::string_view text) override;
    int height() const override;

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
    void reserveRoomForText(ControlId control, std::string_view text) override;
    void enable(ControlId control, bool enabled) override;
    void end(int result) override;
    void pumpMessages() override;
    void sendCommand(ControlId id) override;

    WebEventLoop* loop = nullptr;
    const DialogEvents* events = nullptr;
    std::optional<int> result;
};

class WebModalDialogs : public ModalDialogs {
public:
    explicit WebModalDialogs(WebEventLoop& loop) : loop_(loop) {}

    int runDialog(DialogId id, const DialogEvents& events) override;
    int runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document,
                          const DialogEvents& events) override;

private:
    int run(DialogId id, const std::string& documentHtml, const DialogEvents& events);

    WebEventLoop& loop_;
};

// Files live in a folder of the program's memory: an opened file is copied there from the
// player's, and a file the shell writes there is handed to the player as a download.
class WebFileDialogs : public FileDialogs {
public:
    WebFileDialogs();

    std::optional<std::string> askSavePath(const FileDialogRequest& request) override;
    std::optional<std::string> askOpenPath(const FileDialogRequest& request) override;
    // Downloads every file of the folder that was written since the last look.
    void deliverWrittenFiles();

private:
    std::map<std::string, std::vector<char>> known_;
};

class WebMessageBoxes : public MessageBoxes {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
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

class WebResources : public Resources {
public:
    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::span<const char> helpText() override;
};

// Image lists cut from the bitmaps built into the program.
class WebImageLoader : public ImageListLoader {
public:
    std::unique_ptr<ImageList> loadImageList(std::uint16_t bitmapNumber, int imageWidth, int imageHeight,
                                             int imageCount) override;
};

// The decoded bitmap of that number, or none.
std::optional<RgbImage> embeddedBitmap(std::uint16_t number);

class WebEventLoop : public Program {
public:
    WebEventLoop(WebWindow& window, WebKeyState& keys, WebFileDialogs& files)
        : window_(window), keys_(keys), files_(files)
    {
    }

    void attach(ShellState& shell) { shell_ = &shell; }

    bool registerMainWindowClass() override { return true; }
    void loadAccelerators() override {}
    bool createMainWindow() override;
    int runMessageLoop() override;

    // Handles events until done() holds, waiting for the page when there are none.
    void runUntil(const std::function<bool()>& done);
    // Handles the events that are waiting, after the browser has had its turn.
    void pump();
    void pushDialog(WebDialogControls& dialog) { dialogs_.push_back(&dialog); }
    void popDialog() { dialogs_.pop_back(); }

private:
    void dispatch(const web::Event& event);
    void dispatchToDialog(const web::Event& event, WebDialogControls& dialog);
    void dispatchKey(const web::Event& event);

    WebWindow& window_;
    WebKeyState& keys_;
    WebFileDialogs& files_;
    ShellState* shell_ = nullptr;
    std::vector<WebDialogControls*> dialogs_;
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
    WebFileDialogs fileDialogs;
    WebEventLoop loop{window, keys, fileDialogs};
    WebModalDialogs dialogs{loop};
    WebMessageBoxes messageBoxes;
    WebSettings settings{statusBar};
    WebClock clock;
    WebResources resources;
    WebImageLoader imageLists;
};

} // namespace kelvar
