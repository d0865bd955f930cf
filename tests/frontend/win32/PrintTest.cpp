// Kelvar.exe's printed sheets, drawn into an enhanced metafile (Wine has no printer) and read back
// from its records: every sum, entry and mark where it belongs, the caption, the lines.
#include "PrintedSheetCheck.h"
#include "board/BoardSetup.h"
#include "board/CellMarks.h"
#include "frontend/win32/GdiCanvas.h"
#include "platform/win32/WideText.h"
#include "shell/PrintCommand.h"
#include "tests/board/BoardTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace kelvar {
namespace {

const std::vector<std::string> Rows = {
    "#     4\\-  13\\-  17\\-  #     4\\-  3\\-",
    "-\\16  3     5      8      -\\3  1     2",
    "-\\18  1     8      9      -\\4  3     1",
};

// Two device units a point, as a 144 dpi device.
constexpr double Scale = 2;

// What a sheet's records hold.
struct MetafileSheet {
    std::vector<PlacedWord> words; // in points
    int lines = 0;                 // LineTo records
    int frames = 0;                // Rectangle records
};

struct Reader {
    MetafileSheet sheet;
    std::map<DWORD, LONG> fontHeights; // object index to its height, in device units
    LONG fontHeight = 0;               // of the font selected
    UINT align = 0;
};

int CALLBACK readRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    Reader& reader = *reinterpret_cast<Reader*>(data);
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
        const auto* font = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        reader.fontHeights[font->ihFont] = font->elfw.elfLogFont.lfHeight;
        break;
    }
    case EMR_SELECTOBJECT: {
        const auto found =
            reader.fontHeights.find(reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject);
        if (found != reader.fontHeights.end())
            reader.fontHeight = found->second;
        break;
    }
    case EMR_SETTEXTALIGN:
        reader.align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
        break;
    case EMR_EXTTEXTOUTW: {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* chars =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        const std::string word = utf8Of(std::wstring_view(chars, text->emrtext.nChars));
        const POINTL at = text->emrtext.ptlReference;
        // A centred text stands on its baseline below its ink's middle, a caption from its start.
        const double middle =
            (reader.align & TA_CENTER) == TA_CENTER ? std::abs(reader.fontHeight) * 0.3645 : 0;
        reader.sheet.words.push_back({word, at.x / Scale, (at.y - middle) / Scale});
        break;
    }
    case EMR_LINETO:
        ++reader.sheet.lines;
        break;
    case EMR_RECTANGLE:
        ++reader.sheet.frames;
        break;
    default:
        break;
    }
    return 1;
}

MetafileSheet drawnSheet(const PrintDocument& document, std::size_t sheet)
{
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, L"Kelvar\0Print\0\0");
    EXPECT_NE(dc, nullptr);
    drawPrintSheet(dc, {A4Paper, Scale, Scale, {0, 0}}, document, sheet);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    Reader reader;
    EnumEnhMetaFile(nullptr, metafile, readRecord, &reader, nullptr);
    DeleteEnhMetaFile(metafile);
    return reader.sheet;
}

struct PrintCase {
    const char* name;
    PrintChoices choices;
};

class GdiPrintTest : public testing::TestWithParam<PrintCase> {};

TEST_P(GdiPrintTest, EverySheetHoldsItsCaptionSumsEntriesAndLines)
{
    std::unique_ptr<Board> board = boardFromRows(Rows);
    board->setDigitCell({1, 1}, 0, 3, 3);
    board->setDigitCell({2, 5}, 0, 3, 7);
    board->setCellMarks({1, 2}, digitBit(4) | digitBit(6));
    const PrintDocument document =
        printDocumentOf(*board, PuzzleLevel::Easy, GetParam().choices, {"Kelvar puzzle", "Solution"});
    ASSERT_EQ(document.pages.size(), GetParam().choices.solution ? 2u : 1u);
    for (std::size_t sheet = 0; sheet < document.pages.size(); ++sheet) {
        const PrintPage& page = document.pages[sheet];
        const MetafileSheet drawn = drawnSheet(document, sheet);
        const SheetReading reading = readSheet(drawn.words, A4Paper, page.board);
        EXPECT_EQ(reading.caption, page.caption);
        EXPECT_EQ(reading.entries, expectedEntries(page.board)) << "sheet " << sheet;
        EXPECT_TRUE(reading.strays.empty()) << testing::PrintToString(reading.strays);
        // The diagonals of the 9 clue cells, 2 lines between the rows and 6 between the columns.
        EXPECT_EQ(drawn.lines, 9 + 2 + 6);
        EXPECT_EQ(drawn.frames, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, GdiPrintTest,
                         testing::Values(PrintCase{"WithEntries", {true, false}},
                                         PrintCase{"CluesAndSolution", {false, true}}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace kelvar
