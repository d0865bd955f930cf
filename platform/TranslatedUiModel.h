// The UI model in another language: every text of the compiled model looked up in a message
// catalog, the mnemonics read again from the translated texts and the shortcuts' modifier names
// translated ("Ctrl+N" is "Strg+N" in German). Texts without a translation stay English.
#pragma once

#include "platform/UiModel.h"
#include "platform/text/MessageCatalog.h"

#include <deque>
#include <string>
#include <vector>

namespace kelvar::ui {

class TranslatedModel {
public:
    // english and catalog must outlive it.
    TranslatedModel(const Model& english, const MessageCatalog& catalog);
    // The model views the tables held here.
    TranslatedModel(const TranslatedModel&) = delete;
    TranslatedModel& operator=(const TranslatedModel&) = delete;

    const Model& model() const { return model_; }

private:
    std::span<const MenuItem> translateMenu(std::span<const MenuItem> items);

    const MessageCatalog& catalog_;
    std::deque<std::vector<MenuItem>> menus_;
    std::deque<std::string> shortcuts_;
    std::vector<StringEntry> strings_;
    std::deque<std::vector<DialogControl>> controls_;
    std::vector<Dialog> dialogs_;
    Model model_;
};

} // namespace kelvar::ui
