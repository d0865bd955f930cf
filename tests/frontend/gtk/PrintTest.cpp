// Print on GTK: the choices' dialog, then GtkPrintOperation's export to a PDF file, read back with
// poppler: every sum, entry and mark in its cell, the caption, the solution sheet, the lines.
#include "GtkTestSupport.h"

#include "PopplerReadBack.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/PrintCommand.h"
#include "tests/board/BoardTestSupport.h"

#include <filesystem>

namespace kelvar {
namespace {

// Three fields across over four columns, and a value, a lock and marks to print.
const std::vector<std::string> Rows = {
    "#     4\\-  13\\-  17\\-  #     4\\-  3\\-",
    "-\\16  3     5      8      -\\3  1     2",
    "-\\18  1     8      9      -\\4  3     1",
};

class GtkPrintTest : public GtkTest {
protected:
    void SetUp() override
    {
        GtkTest::SetUp();
        if (IsSkipped())
            return;
        makeMainWindow();
        shell->app.currentBoard = boardFromRows(Rows);
        setCellValue(shell->app, shell->app.currentBoard->getCell({1, 1}), 3, false);
        setCellValue(shell->app, shell->app.currentBoard->getCell({2, 5}), 7, false);
        toggleCellMark(shell->app, shell->app.currentBoard->getCell({1, 2}), 4);
        toggleCellMark(shell->app, shell->app.currentBoard->getCell({1, 2}), 6);
        platform->printer.exportPath = pdf;
    }

    // Print from the Game menu, the dialog's boxes set as given, then OK.
    void printWith(bool entries, bool solution)
    {
        play({[&] { return dialog() != nullptr; },
              [&] {
                  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control(IDC_PRINT_ENTRIES)), entries);
                  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(control(IDC_PRINT_SOLUTION)), solution);
                  click(OkButton);
                  return true;
              }});
        // The dialog's loop plays the steps; the export runs once it has closed.
        gtk_menu_item_activate(GTK_MENU_ITEM(menuItem("_Print ...")));
        ASSERT_TRUE(std::filesystem::exists(pdf));
    }

    // The document the shell handed over, as the sheets should show it.
    PrintDocument expected(bool entries, bool solution) const
    {
        return printDocumentOf(*shell->app.currentBoard, std::nullopt, {entries, solution},
                               {"Kelvar puzzle", "Solution"});
    }

    void expectSheet(int page, const PrintPage& wanted)
    {
        const PdfPage read = pdfPage(pdf, page);
        ASSERT_GT(read.paper.width, 500);
        const SheetReading reading = readSheet(read.words, read.paper, wanted.board);
        EXPECT_EQ(reading.caption, std::regex_replace(wanted.caption, std::regex(" +"), " "));
        EXPECT_EQ(reading.entries, expectedEntries(wanted.board)) << "page " << page;
        EXPECT_TRUE(reading.strays.empty()) << testing::PrintToString(reading.strays);
    }

    std::string pdf = folder.path("printed.pdf");
};

TEST_F(GtkPrintTest, TheBoardWithItsEntriesAndMarksIsOneSheet)
{
    printWith(true, false);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    const PrintDocument document = expected(true, false);
    ASSERT_FALSE(expectedEntries(document.pages[0].board).empty());
    expectSheet(1, document.pages[0]);
}

TEST_F(GtkPrintTest, WithoutEntriesTheCluesAloneThenTheSolutionSheet)
{
    printWith(false, true);
    ASSERT_EQ(pdfPageCount(pdf), 2);
    const PrintDocument document = expected(false, true);
    expectSheet(1, document.pages[0]);
    expectSheet(2, document.pages[1]);
}

TEST_F(GtkPrintTest, TheLinesFrameTheCellsAndTheClueCellsAreGrey)
{
    printWith(false, false);
    const PdfPage read = pdfPage(pdf, 1);
    const GreyPicture picture = pdfPicture(pdf, 1, folder.path("page"));
    ASSERT_GT(picture.width, 0);
    const BoardPlacement place = boardPlacement(read.paper, 1, 0, 3, 7);
    const auto at = [&](double column, double row) {
        return picture.at(place.origin.x + column * place.side, place.origin.y + row * place.side);
    };
    EXPECT_LT(at(1.5, 1), 100) << "the line between rows 0 and 1";
    EXPECT_LT(at(2, 1.5), 100) << "the line between columns 1 and 2";
    EXPECT_LT(at(0.02, 0.02), 100) << "the frame";
    EXPECT_GT(at(1.3, 1.7), 240) << "an empty digit cell";
    EXPECT_NEAR(at(0.5, 0.5), 199, 8) << "a block";
    EXPECT_GT(at(7.2, 1.5), 240) << "right of the board";
}

} // namespace
} // namespace kelvar
