// A PDF read back with poppler-utils: the words of a page with their boxes (pdftotext -bbox) and
// a page as a grey picture (pdftoppm).
#pragma once

#include "PrintedSheetCheck.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace kelvar {

// Runs poppler's command-line tools through the shell and turns what they print or write into
// values a test can compare. Text and page counts are matched by regular expressions in the
// captured output, while a picture goes through a file on disk. Exit statuses are not looked at,
// so a command that fails shows up as empty output, and from there as no words, a count of 0 or an
// empty picture.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

struct PdfPage {
    Paper paper;
    std::vector<PlacedWord> words;
};

// Page number page (from 1).
inline PdfPage pdfPage(const std::string& path, int page)
{
    const std::string n = std::to_string(page);
    const std::string xml = commandOutput("pdftotext -bbox -f " + n + " -l " + n + " '" + path + "' -");
    PdfPage read;
    std::smatch match;
    if (std::regex_search(xml, match, std::regex(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re")))
        read.paper = {std::stod(match[1]), std::stod(match[2])};
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // The groups are xMin, yMin, xMax, yMax and the text, and each word is placed at the middle of
    // its box: xMin 100 and xMax 130 give x 115. The text is copied as it stands in the XML, with
    // entities left undecoded.
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it)
        read.words.push_back({(*it)[5], (std::stod((*it)[1]) + std::stod((*it)[3])) / 2,
                              (std::stod((*it)[2]) + std::stod((*it)[4])) / 2});
    return read;
}

inline int pdfPageCount(const std::string& path)
{
    std::smatch match;
    const std::string info = commandOutput("pdfinfo '" + path + "'");
    return std::regex_search(info, match, std::regex(R"(Pages:\s+([0-9]+))")) ? std::stoi(match[1]) : 0;
}

// Page number page at one pixel a point, 0 black to 255 white, row by row.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Gives -1 outside the picture, and so everywhere in an empty one. In a picture 595 wide,
    // (10.7, 2.3) reads pixel 2 * 595 + 10 = 1200.
    int at(double x, double y) const
    {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        return px < 0 || py < 0 || px >= width || py >= height
                   ? -1
                   : pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(px)];
    }
};

inline GreyPicture pdfPicture(const std::string& path, int page, const std::string& base)
{
    const std::string n = std::to_string(page);
    // With -singlefile the output is named base.pgm, without a page number, which is the name
    // opened next.
    commandOutput("pdftoppm -gray -r 72 -singlefile -f " + n + " -l " + n + " '" + path + "' '" + base + "'");
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    GreyPicture picture;
    int maximum = 0;
    in >> magic >> picture.width >> picture.height >> maximum;
    // Takes the one whitespace byte that ends the PGM header; left in, it would count as a pixel
    // and fail the size check below.
    in.get();
    picture.pixels.assign(std::istreambuf_iterator<char>(in), {});
    if (magic != "P5" || picture.pixels.size() != static_cast<std::size_t>(picture.width) *
                                                      static_cast<std::size_t>(picture.height))
        picture = {};
    return picture;
}

} // namespace kelvar
