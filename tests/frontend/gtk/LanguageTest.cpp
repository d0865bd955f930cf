// The program in the language of the locale (this test program runs once per language, with
// LANGUAGE and LANG set): the menus, the New-puzzle dialog with no text cut off, the error caption,
// the help text.
#include "CompletedAtOnce.h"
#include "GtkTestSupport.h"

#include "frontend/gtk/EmbeddedResources.h"
#include "platform/richtext/RichText.h"
#include "resources/ResourceIds.h"
#include "shell/NewPuzzleDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kelvar {
namespace {

// Checks the visible texts against a table with one row per language, chosen by the LANGUAGE
// variable; without a matching row the tests skip. The dialog test queues its steps before it
// opens the dialog, copies the texts out while the dialog is up, and compares them after it has
// closed.
struct Expected {
    const char* language;
    const char *gameMenu, *openItem, *caption, *okButton, *cancelButton, *error, *difficulty, *helpHeading;
};

constexpr Expected Languages[] = {
    {"de", "_Spiel", "Ö_ffnen ...", "Neues Kreuzsummenrätsel", "OK", "Abbrechen", "Fehler", "Beliebig",
     "Tastaturbefehle:"},
    {"fr", "_Jeu", "_Ouvrir ...", "Nouvelle grille de sommes croisées", "OK", "Annuler", "Erreur",
     "Quelconque", "Commandes du clavier\u00a0:"},
};

// Matches by prefix, so "de_DE:de" finds the "de" row. Gives null when LANGUAGE is unset or fits
// no row; the result points into the constant table and stays valid.
const Expected* expected()
{
    const char* language = std::getenv("LANGUAGE");
    for (const Expected& e : Languages)
        if (language && std::string(language).starts_with(e.language))
            return &e;
    return nullptr;
}

// Every label and button of the window is given at least the width its text asks for.
void expectNothingClipped(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget) || GTK_IS_BUTTON(widget)) {
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_width(widget, &minimum, &natural);
        const char* text = GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget)) : "(a button)";
        // Compared with the natural width, because a label that may be shortened with an ellipsis
        // reports a minimum smaller than its text.
        EXPECT_GE(gtk_widget_get_allocated_width(widget), natural) << text;
    }
    // A button is a container too, so the label inside it is checked as well.
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* l = children; l; l = l->next)
            expectNothingClipped(GTK_WIDGET(l->data));
        // Frees only the list; the widgets still belong to their container.
        g_list_free(children);
    }
}

class GtkLanguageTest : public GtkTest {};

TEST_F(GtkLanguageTest, MenusTheNewPuzzleDialogAndTheErrorCaptionSpeakTheLocalesLanguage)
{
    const Expected* e = expected();
    if (!e)
        GTEST_SKIP() << "LANGUAGE names no built-in language";
    makeMainWindow();
    EXPECT_NE(menuItem(e->gameMenu), nullptr);
    EXPECT_NE(menuItem(e->openItem), nullptr);
    std::string caption, ok, cancel, difficulty;
    // Waits until the window is mapped, since the widths checked in the next step are allocated
    // only when it is laid out.
    play({[&] { return dialog() && gtk_widget_get_mapped(dialog()->window()); },
          [&] {
              caption = gtk_window_get_title(GTK_WINDOW(dialog()->window()));
              ok = buttonText(OkButton);
              cancel = buttonText(CancelButton);
              difficulty = labelText(IDC_DIFFICULTY_VALUE);
              expectNothingClipped(dialog()->window());
              click(CancelButton);
              return true;
          }});
    // The queued steps run while this call has the dialog open; the click on Cancel makes it
    // return false.
    EXPECT_FALSE(newPuzzle(*shell, false));
    EXPECT_EQ(caption, e->caption);
    EXPECT_EQ(ok, e->okButton);
    // Looks for the word within the text, so a mnemonic's underscore before it does no harm.
    EXPECT_NE(cancel.find(e->cancelButton), std::string::npos) << cancel;
    EXPECT_EQ(difficulty, e->difficulty);
    EXPECT_EQ(shell->platform.resources.translate("Error"), e->error);
}

TEST_F(GtkLanguageTest, TheHelpTextIsTheLanguagesOwn)
{
    const Expected* e = expected();
    if (!e)
        GTEST_SKIP() << "LANGUAGE names no built-in language";
    EmbeddedResources resources;
    const std::span<const char> rtf = resources.helpText();
    // The span carries its own length, so the view is built with a size and needs no closing zero
    // byte.
    const RichDocument help = readRichText(std::string_view(rtf.data(), rtf.size()));
    // Both assertions guard the indexing below: an empty document ends the test here.
    ASSERT_FALSE(help.paragraphs.empty());
    ASSERT_FALSE(help.paragraphs[0].runs.empty());
    EXPECT_EQ(help.paragraphs[0].runs[0].text, e->helpHeading);
}

} // namespace
} // namespace kelvar
