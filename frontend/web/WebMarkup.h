// What the page is handed as text: the menus and a dialog of the UI model as JSON, with the web
// keys in place of the shortcuts that a browser keeps, and the help text as HTML in its colours.
// Platform-free, so that it is tested without a browser.
#pragma once

#include "platform/UiModel.h"
#include "platform/richtext/RichText.h"
#include "platform/text/MessageCatalog.h"

#include <string>
#include <string_view>

namespace kelvar {

std::string jsonString(std::string_view text);
// A text with '&' marks as HTML, its mnemonic underlined.
std::string mnemonicHtml(std::string_view marked);
// The menu bar's popups of the English model, their texts translated by catalog as mnemonicHtml;
// the one holding cellCommand is marked as the Cell menu.
std::string menusJson(const ui::Model& model, CommandId cellCommand, const MessageCatalog& catalog);
// The chords (chordName) of every web shortcut and of the shell's Alt keys, which the page keeps
// from the browser.
std::string webChordsJson(const ui::Model& model);
// The number pad's commands: the item that shows it, the values and marks 1 to 9, what erases
// either, undo, redo and the lock.
std::string numberPadJson();
// The controls' texts as mnemonicHtml.
std::string dialogJson(const ui::Dialog& dialog);
// Paragraphs with their indents, runs with colour, weight, underline, font and size; tabs kept.
std::string documentHtml(const RichDocument& document);

} // namespace kelvar
