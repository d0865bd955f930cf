// The page's services over the bridge, and the event loop.
#include "frontend/web/WebPlatform.h"

#include "board/BoardSetup.h"
#include "frontend/web/EmbeddedFiles.h"
#include "frontend/web/WebKeys.h"
#include "frontend/web/WebLanguage.h"
#include "frontend/web/WebMarkup.h"
#include "frontend/web/WebSettingsRules.h"
#include "frontend/web/WebStateFiles.h"
#include "platform/OpenRegularFile.h"
#include "platform/UiModel.h"
#include "platform/print/SvgCanvas.h"
#include "platform/richtext/TabStops.h"
#include "platform/software/BmpReader.h"
#include "platform/software/CompressedBitmaps.h"
#include "platform/text/Language.h"
#include "platform/text/SettingText.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayStatus.h"
#include "shell/PrintCommand.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace kelvar {

namespace {

// Provides the shell's platform services through calls to the page's web functions and drives the
// program from the page's events. Each batch of events is taken one by one, sent to the shell or
// to the topmost dialog, and followed by one settling step that fits the window, paints what
// became dirty and downloads files that were written. Dialogs, message boxes and file questions do
// not wait for the user: they return at once and go on in callbacks, kept on a stack of dialogs or
// of pending answers. The shell must be attached before the loop starts.
constexpr const char* FileFolder = "/kelvar";
// The rich edit control's default tab stops: half an inch at the page's 96 pixels an inch.
constexpr int RichEditTabPixels = 48;

Rect unite(const Rect& a, const Rect& b)
{
    // The smallest rectangle around both, so the space between two distant ones is covered too.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// RGBA bytes of a picture. Not a vector: the page's size-optimised build would initialise that
// by a call for each byte, where new[] clears them at once.
struct RgbaBytes {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;

    // Only borrows the bytes; the RgbaBytes must live until the call that takes the view has
    // returned.
    std::span<const std::uint8_t> view() const { return {bytes.get(), size}; }
};

// The part of image inside rect as RGBA bytes.
RgbaBytes rgbaOf(const RgbImage& image, const Rect& rect)
{
    // Widened before multiplying, so the product is not computed in int. The rectangle must lie
    // inside the image, as nothing is clipped here.
    const std::size_t size =
        static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height()) * 4;
    RgbaBytes rgba{std::make_unique<std::uint8_t[]>(size), size};
    std::uint8_t* out = rgba.bytes.get();
    for (int y = rect.top; y < rect.bottom; ++y) {
        const RgbColor* row = &image.at(rect.left, y);
        for (int x = 0; x < rect.width(); ++x, out += 4) {
            out[0] = row[x].red;
            out[1] = row[x].green;
            out[2] = row[x].blue;
            out[3] = 255;
        }
    }
    return rgba;
}

// The file input's accept list: a filter of "*.txt" accepts ".txt".
std::string acceptedTypes(std::span<const FileFilter> filters)
{
    std::string accept;
    // Patterns "*.a" and "*.b" give ".a,.b"; a pattern that does not begin with "*." is left out.
    for (const FileFilter& filter : filters)
        if (filter.pattern.starts_with("*.")) {
            if (!accept.empty())
                accept += ",";
            accept += std::string(filter.pattern.substr(1));
        }
    return accept;
}

// Through the C library's streams: a file stream would bring the C++ locales into the page.
std::vector<char> fileBytes(const std::string& path)
{
    std::vector<char> bytes;
    // A file that cannot be opened gives the same empty result as an empty file.
    const RegularFile file = openRegularFile(path);
    if (!file.handle)
        return bytes;
    std::array<char, 4096> chunk;
    // Only the bytes just read are appended, since the last chunk is usually short; a count of 0,
    // at the end or on an error, stops the loop.
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), file.handle.get())) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
    return bytes;
}

// Reads and writes settings as browser storage items. The key itself holds no values; the failure
// note is shared by reference between keys, so what has been told to the user outlasts a single
// key. Status bar and note must outlive it.
class WebSettingsKey : public SettingsKey {
public:
    WebSettingsKey(StatusBar& statusBar, StorageFailureNote& failures)
        : statusBar_(statusBar), failures_(failures)
    {
    }
    std::optional<std::uint32_t> get(std::string_view name) override
    {
        const std::optional<std::string> text = web::storageItem(storageItemName(name));
        // A missing item and one whose text is no number for settingFromText both read as not set.
        return text ? settingFromText(*text) : std::nullopt;
    }
    // Before the status line exists a failure is not counted as told; the next write tells it.
    void set(std::string_view name, std::uint32_t value) override
    {
        tell(web::setStorageItem(storageItemName(name), settingText(value)));
    }
    // A text is the item as it stands.
    std::optional<std::string> getText(std::string_view name) override
    {
        std::optional<std::string> text = web::storageItem(storageItemName(name));
        // The same bound as in setText: a longer item counts as missing.
        if (text && text->size() > MaxSettingText)
            return std::nullopt;
        return text;
    }
    void setText(std::string_view name, std::string_view value) override
    {
        // A longer value is not written, and the item keeps what it had.
        if (value.size() <= MaxSettingText)
            tell(web::setStorageItem(storageItemName(name), value));
    }

private:
    void tell(StorageWrite write)
    {
        if (!statusBar_.exists())
            return;
        if (const std::optional<std::string> note = failures_.after(write))
            statusBar_.setText(0, *note);
    }

    StatusBar& statusBar_;
    StorageFailureNote& failures_;
};

} // namespace

bool WebKeyState::isKeyDown(Key key) const
{
    // Only Shift and Control are answered; other keys read as up. The event loop sets held while
    // it handles an event and clears it afterwards, so the answer holds only within that time.
    if (key == Key::Shift)
        return holds(held, ModifierKeys::Shift);
    if (key == Key::Control)
        return holds(held, ModifierKeys::Control);
    return false;
}

void WebWindow::fitToBox()
{
    // Runs after every batch of events, so it leaves early unless a fit was requested or
    // boardsBuilt shows another board than the one last fitted.
    if (!shell_ || !shell_->app.currentBoard || (!fitDue_ && fittedBoard_ == shell_->app.boardsBuilt))
        return;
    fitDue_ = false;
    fittedBoard_ = shell_->app.boardsBuilt;
    const web::BoardBox box = web::boardBox();
    const Board& board = *shell_->app.currentBoard;
    // A box that is not fitting passes a fixed 100 in place of letting the box decide.
    const BoardFit fit = fitBoard(board.rowCount, board.columnCount, box.size, box.ratio,
                                  box.fitting ? std::nullopt : std::optional<int>(100));
    // An unchanged fit keeps the canvas, which resize would replace and repaint in full.
    if (fit == fit_ && box.ratio == ratio_)
        return;
    // Compared before fit_ is overwritten below; resize then reads the new fit_.multiple.
    const bool newSet = fit.percent != fit_.percent;
    fit_ = fit;
    ratio_ = box.ratio;
    if (newSet)
        // The shell's zoom follows, so that its fit keeps the set.
        useCellSet(*shell_, fit.percent);
    fitWindowToBoard(*shell_);
    // The same size in other device pixels: the canvas again, and all of it painted.
    resize(client_);
}

void WebWindow::paintPending()
{
    if (!dirty_ || !shell_)
        return;
    // The invalidated area may reach past the canvas, as the client area includes the status line.
    // With a client 500 high and a status line of 20, the canvas is 480 high and a bottom of 500
    // is cut to 480.
    const Rect area{std::max(dirty_->left, 0), std::max(dirty_->top, 0),
                    std::min(dirty_->right, canvas_.image.width),
                    std::min(dirty_->bottom, canvas_.image.height)};
    // Cleared before the shell paints, so that an area invalidated meanwhile stays for the next
    // pass.
    dirty_.reset();
    // Whatever is repainted may read differently too.
    if (const std::optional<std::string> changes = grid_.changes(shell_->app))
        web::updateBoardGrid(*changes);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    paintMainWindow(*shell_, canvas_, area);
    // Sends only the repainted part, with its size and its place on the board.
    web::paintBoard(rgbaOf(canvas_.image, area).view(), area.width(), area.height(), area.left, area.top);
}

void WebWindow::invalidateRect(const Rect& rect, bool)
{
    // Nothing is painted here; areas add up until the loop settles, so many changes cost one
    // painting.
    dirty_ = dirty_ ? unite(*dirty_, rect) : rect;
}

void WebWindow::invalidateClient(bool erase)
{
    invalidateRect({0, 0, client_.width, client_.height}, erase);
}

Rect WebWindow::frameRect() const
{
    // The frame is the client area plus the menu bar, and move takes the bar off again: with a bar
    // of 30, a client height of 300 is a frame of 330.
    return {0, 0, client_.width, client_.height + web::menuBarHeight()};
}

void WebWindow::move(const Rect& frame, bool)
{
    // A frame lower than the menu bar gives a client height of 0, not a negative one. The shell is
    // told the size only after the canvas has it.
    resize({std::max(frame.width(), 0), std::max(frame.height() - web::menuBarHeight(), 0)});
    sendSize();
}

void WebWindow::show()
{
    sendSize();
    web::showWindow();
}

void WebWindow::setTitle(std::string_view title)
{
    web::setTitle(title);
}

void WebWindow::resize(Size client)
{
    client_ = client;
    // The client height includes the status line; the canvas gets only what is left above it.
    const int boardHeight = std::max(client.height - web::statusHeight(), 0);
    web::setBoardSize(client.width, boardHeight, fit_.multiple);
    // The new canvas is blank, so the whole client area must be invalidated after it.
    canvas_ = SoftwareCanvas(client.width, boardHeight, {255, 255, 255});
    invalidateClient(true);
}

void WebWindow::sendSize()
{
    // Before a shell is attached the size is only kept in client_.
    if (shell_)
        onSize(*shell_, client_.width, client_.height);
}

void WebMenu::setItemChecked(CommandId command, bool checked)
{
    if (checked)
        checked_.insert(command);
    else
        checked_.erase(command);
    // The page's function takes both states of an item; -1 stands for the one to leave alone, so
    // checking an item does not touch its graying.
    web::setMenuItem(command, checked, -1);
}

void WebMenu::setItemGrayed(CommandId command, bool grayed)
{
    web::setMenuItem(command, -1, grayed);
}

void WebMenu::popUp(Point screen, TrackButton)
{
    web::popUpCellMenu(screen.x, screen.y);
}

bool WebStatusBar::create(std::string_view text)
{
    // Until this is set, setParts and setText do nothing and height is 0, and a settings key holds
    // back its storage failures.
    exists_ = true;
    web::showStatus(text);
    return true;
}

void WebStatusBar::setParts(std::span<const int> widths)
{
    if (exists_)
        web::setStatusParts(widths);
}

void WebStatusBar::setText(int part, std::string_view text)
{
    if (!exists_)
        return;
    // Part 0 is the text that create shows, so it goes the same way.
    if (part == 0)
        web::showStatus(text);
    else
        web::setStatusPart(part, text);
}

int WebStatusBar::height() const
{
    return exists_ ? web::statusHeight() : 0;
}

void WebDialogControls::setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum)
{
    web::setControlNumberProperty(trackbar, "min", minimum);
    web::setControlNumberProperty(trackbar, "max", maximum);
}

void WebDialogControls::setTrackbarPosition(ControlId trackbar, int position)
{
    web::setControlNumberProperty(trackbar, "value", position);
}

int WebDialogControls::trackbarPosition(ControlId trackbar) const
{
    return web::controlNumberProperty(trackbar, "value");
}

void WebDialogControls::setProgressRange(ControlId bar, std::uint16_t maximum)
{
    web::setProgress(bar, -1, maximum);
}

void WebDialogControls::setProgressPosition(ControlId bar, int position)
{
    // A negative position becomes 0 because -1 tells setProgress to leave the value as it is.
    web::setProgress(bar, std::max(position, 0), -1);
}

void WebDialogControls::setChecked(ControlId box, bool checked)
{
    web::setControlChecked(box, checked);
}

bool WebDialogControls::isChecked(ControlId box) const
{
    return web::controlChecked(box);
}

void WebDialogControls::setNumber(ControlId control, int value)
{
    web::setControlText(control, std::to_string(value));
}

void WebDialogControls::setText(ControlId control, std::string_view text)
{
    web::setControlText(control, text);
}

std::string WebDialogControls::text(ControlId control) const
{
    return web::controlText(control);
}

void WebDialogControls::reserveRoomForText(ControlId control, std::string_view text)
{
    web::reserveRoomForText(control, text);
}

void WebDialogControls::enable(ControlId control, bool enabled)
{
    web::enableControl(control, enabled);
}

void WebDialogControls::end(int value)
{
    // Only records the result. The event loop closes the dialog later, so the handler that calls
    // this can still use its controls.
    result = value;
}

void WebDialogControls::sendCommand(ControlId id)
{
    // Calls the handler directly, within the caller, and not through the page's event queue.
    if (events.command)
        events.command(id, 0);
}

void WebModalDialogs::runDialog(DialogId id, DialogEvents events, DialogDone done)
{
    run(id, "", std::move(events), std::move(done));
}

void WebModalDialogs::runDocumentDialog(DialogId id, ControlId, const HelpDocument& document,
                                        DialogEvents events, DialogDone done)
{
    std::string html;
    try {
        // Converted before the dialog opens, so a help text that cannot be read still gives a
        // dialog, with the error as its content.
        html = documentHtml(readRichText(std::string_view(document.rtf.data(), document.rtf.size())));
    } catch (const RichTextError& error) {
        html = "<p>The help text cannot be shown: " + std::string(error.what()) + "</p>";
    }
    run(id, html, std::move(events), std::move(done));
}

void WebModalDialogs::run(DialogId id, const std::string& documentHtml, DialogEvents events, DialogDone done)
{
    const ui::Dialog* dialog = resources_.model().dialog(id);
    // With an unknown id nothing is opened or pushed; the caller hears of it through done, before
    // run returns.
    if (!dialog) {
        if (done)
            done(DialogFailed);
        return;
    }
    web::openDialog(dialogJson(*dialog), documentHtml);
    // Must follow openDialog, since the interval is worked out from the lines of the document now
    // on the page.
    if (!documentHtml.empty())
        web::setDocumentTabInterval(tabStopInterval(web::documentLines(), RichEditTabPixels));
    for (const ui::DialogControl& control : dialog->controls)
        if (control.role == ui::ControlRole::Picture)
            if (const std::optional<RgbImage> picture = embeddedBitmap(control.picture))
                web::drawDialogPicture(control.id,
                                       rgbaOf(*picture, {0, 0, picture->width, picture->height}).view(),
                                       picture->width, picture->height);
    auto controls = std::make_unique<WebDialogControls>();
    controls->events = std::move(events);
    controls->done = std::move(done);
    // Pushed before initialize runs, so that a dialog opened from there lies above this one.
    WebDialogControls& shown = loop_.pushDialog(std::move(controls));
    if (shown.events.initialize)
        shown.events.initialize(shown);
    web::postDialogPaint();
    // Closes a dialog that ended itself in initialize. Inside an event this does nothing, and the
    // loop closes it when the event is done.
    loop_.closeEndedDialogs();
}

void WebAnswers::answer(const web::Event& answer)
{
    // An answer that no question waits for is dropped.
    if (pending_.empty())
        return;
    // The newest question is answered first. Its callback is taken off the stack before it runs,
    // because it may ask the next question, which is pushed on the same stack.
    const Answer innermost = std::move(pending_.back());
    pending_.pop_back();
    innermost(answer);
}

WebFileDialogs::WebFileDialogs(WebAnswers& answers) : answers_(answers)
{
    std::error_code ignored;
    std::filesystem::create_directories(FileFolder, ignored);
}

void WebFileDialogs::askSavePath(const FileDialogRequest& request, PathChosen chosen)
{
    const std::string extension(request.defaultExtension);
    answers_.expect([extension, chosen = std::move(chosen)](const web::Event& answer) {
        // A zero here means that no name was chosen.
        if (!answer.a) {
            chosen(std::nullopt);
            return;
        }
        std::string name = answer.text;
        // Any dot in the name counts as an extension: with "txt", "game" becomes "game.txt" but
        // "game.v2" stays.
        if (!extension.empty() && name.find('.') == std::string::npos)
            name += "." + extension;
        chosen(std::string(FileFolder) + "/" + name);
    });
    web::askSaveName(request.title, extension.empty() ? "kelvar" : "kelvar." + extension);
}

void WebFileDialogs::askOpenPath(const FileDialogRequest& request, PathChosen chosen)
{
    // The callback keeps this, so the object must outlive the pending question.
    answers_.expect([this, chosen = std::move(chosen)](const web::Event& answer) {
        if (!answer.a) {
            chosen(std::nullopt);
            return;
        }
        const std::string path = std::string(FileFolder) + "/" + answer.text;
        // Remembers the content as opened, before the program can write to it; otherwise
        // deliverWrittenFiles would download the file the user has just supplied.
        known_[answer.text] = fileBytes(path);
        chosen(path);
    });
    web::askOpenFile(request.title, acceptedTypes(request.filters), FileFolder);
}

void WebFileDialogs::deliverWrittenFiles()
{
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(FileFolder, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        std::vector<char> bytes = fileBytes(entry.path().string());
        const auto known = known_.find(name);
        // Compares whole contents, not times. A changed file is downloaded once: its bytes are
        // then remembered, and the next pass finds them equal.
        if (known != known_.end() && known->second == bytes)
            continue;
        web::download(name, bytes);
        known_[name] = std::move(bytes);
    }
}

void WebMessageBoxes::showMessage(std::string_view text, std::string_view caption, MessageIcon,
                                  std::function<void()> closed)
{
    // The icon is not used. The callback may be empty, but the answer is still expected, so that
    // it does not go to an older question.
    answers_.expect([closed = std::move(closed)](const web::Event&) {
        if (closed)
            closed();
    });
    web::showMessage(text, caption);
}

void WebTimers::startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick)
{
    // Starting an id that already runs replaces its function.
    ticks_[id] = std::move(tick);
    web::startTimer(id, interval);
}

void WebTimers::stopTimer(TimerId id)
{
    // An id that is not running is not passed on to the page.
    if (ticks_.erase(id))
        web::stopTimer(id);
}

void WebTimers::fire(TimerId id)
{
    // A timer's event may still be queued when the timer is stopped; it finds no function and is
    // dropped.
    const auto found = ticks_.find(id);
    if (found == ticks_.end())
        return;
    // A tick that stops or restarts its own timer replaces the function it runs in.
    const std::function<void()> tick = found->second;
    tick();
}

std::unique_ptr<SettingsKey> WebSettings::openForReading()
{
    // Null tells the caller that no settings are stored, which an open key alone could not.
    const std::vector<std::string> names = web::storageItemNames();
    if (std::none_of(names.begin(), names.end(),
                     [](const std::string& name) { return isSettingsItem(name); }))
        return nullptr;
    return std::make_unique<WebSettingsKey>(statusBar_, failures_);
}

std::unique_ptr<SettingsKey> WebSettings::createForWriting()
{
    return std::make_unique<WebSettingsKey>(statusBar_, failures_);
}

WebResources::WebResources() : choice_(storedLanguageChoice(web::storageItem(LanguageItem)))
{
    chooseLanguage(choice_);
}

void WebResources::chooseLanguage(CommandId choice)
{
    choice_ = choice;
    // Each step needs the one before: the choice gives the language, that gives the catalog, and
    // the catalog the translated model. The former model is replaced, so keep no references into
    // it across a change of language.
    language_ = pageLanguage(choice, web::browserLanguages());
    catalog_ = &catalogOf(language_);
    model_ = std::make_unique<ui::TranslatedModel>(ui::model(), *catalog_);
}

std::string WebResources::loadString(std::uint16_t id, std::size_t maxLength)
{
    // The limit counts bytes, not characters.
    return std::string(model().string(id).substr(0, maxLength));
}

std::span<const char> WebResources::helpText()
{
    return embeddedFile(helpFileName(language_));
}

std::optional<RgbImage> embeddedBitmap(std::uint16_t number)
{
    // Number 105 looks for "bitmap105.bmp"; an embedded file takes precedence over the built-in
    // bitmap of that number.
    const std::span<const char> bytes = embeddedFile("bitmap" + std::to_string(number) + ".bmp");
    if (bytes.empty())
        return builtInBitmap(number);
    return decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), nullptr);
}

std::unique_ptr<ImageList> WebImageLoader::loadImageList(std::uint16_t bitmapNumber, int imageWidth,
                                                         int imageHeight, int)
{
    std::optional<RgbImage> bitmap = embeddedBitmap(bitmapNumber);
    // A missing bitmap gives a list over an empty image, never a null pointer.
    return std::make_unique<SoftwareImageList>(bitmap ? std::move(*bitmap) : RgbImage{}, imageWidth,
                                               imageHeight);
}

bool WebEventLoop::createMainWindow()
{
    // Takes the English model, not the translated one, because menusJson looks the texts up in the
    // catalog itself.
    web::startPage(menusJson(ui::model(), IDM_LOCK, resources_.catalog()), webChordsJson(ui::model()),
                   numberPadJson(), pageTextsJson(resources_.catalog()), resources_.languageTag());
    markLanguage();
    return true;
}

void WebEventLoop::chooseLanguage(CommandId choice)
{
    // A write the browser refuses leaves the choice for this visit.
    web::setStorageItem(LanguageItem, storedLanguageText(choice));
    // Must come before the page is relabelled, which reads the new catalog and language tag.
    resources_.chooseLanguage(choice);
    web::relabelPage(menusJson(ui::model(), IDM_LOCK, resources_.catalog()),
                     pageTextsJson(resources_.catalog()), resources_.languageTag());
    // The menu JSON carries no check marks, so the mark is set again after the menus are handed
    // over.
    markLanguage();
    if (shell_)
        retranslateStatus(*shell_);
}

void WebEventLoop::markLanguage()
{
    for (const CommandId command : languageCommands())
        web::setMenuItem(command, command == resources_.languageChoice(), -1);
}

void WebEventLoop::start()
{
    // Attached first, so that events caused by the program's start have a receiver.
    web::attachSink(*this);
    // The callback brings an exit code only if the program ends there; without one it goes on. If
    // it has ended, settle returns at once.
    startProgram(*shell_, [this](std::optional<int> endsWith) {
        if (endsWith)
            finish(*endsWith);
    });
    settle();
}

void WebEventLoop::eventsPosted()
{
    // Tested before each event, since one of them may end the program; the rest of the queue is
    // then left alone. Settling once after the batch paints several mouse moves together.
    while (!ended_) {
        const std::optional<web::Event> event = web::takeEvent();
        if (!event)
            break;
        handle(*event);
    }
    settle();
}

void WebEventLoop::idleTime()
{
    if (!ended_ && !dialogs_.empty() && dialogs_.back()->idleWork) {
        WebDialogControls& dialog = *dialogs_.back();
        // Counts as handling, so a dialog that ends itself in its idle work is not destroyed while
        // it is still referred to here.
        ++handling_;
        // The handler's result says whether more idle work remains. Without a handler, or once the
        // dialog has a result, the requests stop.
        dialog.idleWork = dialog.events.idle && !dialog.result && dialog.events.idle();
        --handling_;
        closeEndedDialogs();
    }
    settle();
}

void WebEventLoop::settle()
{
    if (ended_)
        return;
    if (window_.closing()) {
        endProgram(*shell_);
        finish(0);
        return;
    }
    // Fitting may replace the canvas and invalidate all of it, so it comes before painting.
    window_.fitToBox();
    window_.paintPending();
    files_.deliverWrittenFiles();
    if (!dialogs_.empty() && dialogs_.back()->idleWork)
        web::requestIdle();
}

void WebEventLoop::finish(int exitCode)
{
    // From here on settle does nothing, so the last painting and the last files are dealt with
    // below.
    ended_ = true;
    window_.paintPending();
    files_.deliverWrittenFiles();
    web::detachSink();
    web::showEnded(exitCode);
}

WebDialogControls& WebEventLoop::pushDialog(std::unique_ptr<WebDialogControls> dialog)
{
    dialogs_.push_back(std::move(dialog));
    // The dialog is held by pointer, so this reference stays valid while others are pushed on top,
    // until the dialog itself is closed.
    return *dialogs_.back();
}

void WebEventLoop::closeEndedDialogs()
{
    // A dialog ended inside an event of its own closes once the event's handling has returned.
    if (handling_ > 0)
        return;
    // A loop, since closing the top dialog can uncover one that ended earlier. If a command calls
    // end(1), the dialog stays until handling_ is back at 0, is then closed here, and done
    // receives 1.
    while (!dialogs_.empty() && dialogs_.back()->result) {
        // Off the stack before done runs, because done may open another dialog; the local pointer
        // keeps this one alive until done returns.
        const std::unique_ptr<WebDialogControls> ended = std::move(dialogs_.back());
        dialogs_.pop_back();
        web::closeDialog();
        if (ended->done)
            ended->done(*ended->result);
    }
}

void WebEventLoop::handle(const web::Event& event)
{
    // A count and not a flag, so that closing waits for the outermost handler.
    ++handling_;
    dispatch(event);
    --handling_;
    closeEndedDialogs();
}

void WebEventLoop::dispatch(const web::Event& event)
{
    if (!shell_)
        return;
    using web::EventKind;
    // The order of these tests is the rule for dialogs: the kinds tested before the check of
    // dialogs_ are looked at even under a dialog, and the rest go to the topmost dialog if there
    // is one.
    if (event.kind == EventKind::Activate) {
        onActivateApp(*shell_, event.a != 0);
        return;
    }
    if (event.kind == EventKind::Answer) {
        answers_.answer(event);
        return;
    }
    if (event.kind == EventKind::Timer) {
        timers_.fire(static_cast<TimerId>(event.a));
        return;
    }
    if (event.kind == EventKind::Print) {
        // Under a dialog the page prints the sheets it has.
        if (dialogs_.empty()) {
            keys_.held = static_cast<ModifierKeys>(event.c);
            browserPrints();
            keys_.held = ModifierKeys::None;
        }
        return;
    }
    if (event.kind == EventKind::Fit) {
        // Only notes the request; the fitting itself happens when the loop settles.
        window_.requestFit();
        return;
    }
    if (!dialogs_.empty()) {
        dispatchToDialog(event, *dialogs_.back());
        return;
    }
    // Valid for this event only and cleared at the end, so a case must break and not return.
    keys_.held = static_cast<ModifierKeys>(event.c);
    switch (event.kind) {
    case EventKind::Key:
        dispatchKey(event);
        break;
    case EventKind::Move:
        onMouseMove(*shell_, event.a, event.b, static_cast<ModifierKeys>(event.c));
        break;
    case EventKind::LeftDown:
        onLeftButtonDown(*shell_, event.a, event.b);
        break;
    case EventKind::RightDown:
        onRightButtonDown(*shell_, event.a, event.b);
        break;
    case EventKind::Tap:
        onTap(*shell_, event.a, event.b);
        break;
    case EventKind::Wheel:
        onMouseWheel(*shell_, event.a);
        break;
    case EventKind::Command:
        // The language commands belong to the page and are not passed to the shell.
        if (isLanguageCommand(static_cast<CommandId>(event.a)))
            chooseLanguage(static_cast<CommandId>(event.a));
        else
            onCommand(*shell_, static_cast<CommandId>(event.a));
        break;
    case EventKind::TakeOver:
        // Ignored while a question waits for its answer.
        if (!answers_.waiting()) {
            onTakeOver(*shell_);
            web::endKeptElsewhere();
        }
        break;
    case EventKind::Highlight:
        showMenuHelp(*shell_, {static_cast<MenuHighlight::Kind>(event.a), static_cast<CommandId>(event.b)});
        break;
    default:
        break;
    }
    keys_.held = ModifierKeys::None;
}

void WebEventLoop::dispatchToDialog(const web::Event& event, WebDialogControls& dialog)
{
    // The reference stays good even if the handler ends the dialog, because closing waits until
    // handle has finished.
    const DialogEvents& events = dialog.events;
    using web::EventKind;
    switch (event.kind) {
    case EventKind::DialogCommand:
        if (events.command)
            events.command(event.a, 0);
        break;
    case EventKind::DialogScroll:
        if (events.scroll)
            events.scroll(event.a);
        break;
    case EventKind::DialogClose:
        if (events.close)
            events.close();
        break;
    case EventKind::DialogPaint:
        if (events.paint)
            events.paint();
        break;
    default:
        break; // the main window is disabled while a dialog runs
    }
}

void WebEventLoop::dispatchKey(const web::Event& event)
{
    // A key code without a counterpart in Key is dropped. The others are tried in turn as the
    // browser's print chord, an accelerator, an Alt chord and a plain key, and the first match
    // ends the search.
    const std::optional<Key> key = keyForCode(event.text);
    if (!key)
        return;
    const auto held = static_cast<ModifierKeys>(event.a);
    // The browser prints on its own Ctrl+P: the sheets are made now, before its dialog opens.
    if (browserKeeps({*key, held}) &&
        std::any_of(ui::model().accelerators.begin(), ui::model().accelerators.end(),
                    [&](const ui::Accelerator& a) {
                        // The modifiers must match exactly, so the print key with one more
                        // modifier held does not print here.
                        return a.command == IDM_PRINT && a.key == *key && a.modifiers == held;
                    })) {
        keys_.held = held;
        browserPrints();
        return;
    }
    if (const std::optional<CommandId> command = commandForChord(ui::model().accelerators, {*key, held})) {
        onCommand(*shell_, *command);
        return;
    }
    // Alt's chords belong to the menu bar, but for those the shell takes (the pencil marks).
    if (holds(held, ModifierKeys::Alt)) {
        // The shell is given the desktop's key and modifiers in place of those pressed in the
        // browser.
        const WebShortcut desktop = desktopChord({*key, held});
        keys_.held = desktop.modifiers;
        onSystemKeyDown(*shell_, desktop.key);
        return;
    }
    // The page reports a modifier's own press without it; the desktop counts it as down.
    keys_.held = held | (*key == Key::Shift ? ModifierKeys::Shift : ModifierKeys::None) |
                 (*key == Key::Control ? ModifierKeys::Control : ModifierKeys::None);
    // When Shift itself is pressed, event.a may hold no modifier; held then has Shift added, and
    // isKeyDown answers true for it during this call.
    onKeyDown(*shell_, *key);
}

void WebEventLoop::browserPrints()
{
    // Makes print show the sheets without asking the page to print them as well. The flag holds
    // only during the call below, so print must be reached within it.
    printer_.browserPrinting = true;
    printWithLastChoices(*shell_);
    printer_.browserPrinting = false;
}

void WebPrinter::print(const PrintDocument& document, PrintDone done)
{
    // All sheets go to the page as one string, in document order, and done is called before print
    // returns.
    std::string svgs;
    for (const std::string& sheet : documentSvgs(document, A4Paper))
        svgs += sheet;
    web::showPrintSheets(svgs, !browserPrinting);
    done(std::nullopt);
}

ShellPlatform WebPlatform::services()
{
    // Filled by position, so the order must match the members of ShellPlatform.
    return {loop,         window,    cellMenu, settingsMenu, statusBar, dialogs,    fileDialogs,
            messageBoxes, keys,      settings, clock,        resources, imageLists, gameMenu,
            timers,       clipboard, calendar, stateFiles,   printer};
}

void WebPlatform::attach(ShellState& shell)
{
    // Must happen before the loop's start, which uses the shell without testing for it; the
    // window, by contrast, skips its work while it has none.
    window.attach(shell);
    loop.attach(shell);
}

} // namespace kelvar
