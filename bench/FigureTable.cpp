/*
 * Prints the results as a padded table of five measured columns plus PASS or MISS, then lists each
 * figure's notes under its name. Column widths are found in one pass over the titles and cells
 * before anything is printed.
 */
#include "FigureTable.h"

#include <algorithm>
#include <array>

namespace {
// Columns are lined up by characters, not bytes: "×" and Hangul take one place each.
std::size_t shownWidth(const std::string &text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "×", which is two
    // bytes, counts as one place.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void printCell(std::FILE *out, const std::string &text, std::size_t width)
{
    std::fputs(text.c_str(), out);
    // Pads to the column's width plus two spaces of gap.
    for (std::size_t i = shownWidth(text); i < width + 2; ++i)
        std::fputc(' ', out);
}
} // namespace

void printFigureTable(const std::vector<FigureResult> &figures, std::FILE *out)
{
    const std::array<std::string, 6> titles{"figure", "ours (median)", "floor (median)", "ratio", "budget", "result"};
    // The result column's width is only its title's, because rows end with PASS or MISS unpadded.
    std::array<std::size_t, 6> widths{};
    for (std::size_t c = 0; c < titles.size(); ++c)
        widths[c] = shownWidth(titles[c]);
    for (const FigureResult &f : figures) {
        const std::array<const std::string *, 5> cells{&f.figure, &f.ours, &f.floor, &f.ratio, &f.budget};
        for (std::size_t c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], shownWidth(*cells[c]));
    }
    for (std::size_t c = 0; c < titles.size(); ++c)
        printCell(out, titles[c], widths[c]);
    std::fputc('\n', out);
    for (const FigureResult &f : figures) {
        const std::array<const std::string *, 5> cells{&f.figure, &f.ours, &f.floor, &f.ratio, &f.budget};
        for (std::size_t c = 0; c < cells.size(); ++c)
            printCell(out, *cells[c], widths[c]);
        std::fputs(f.pass ? "PASS\n" : "MISS\n", out);
    }
    std::fputc('\n', out);
    for (const FigureResult &f : figures) {
        // Figures without notes are left out of the notes section.
        if (f.notes.empty())
            continue;
        std::fprintf(out, "%s:\n", f.figure.c_str());
        for (const std::string &note : f.notes)
            std::fprintf(out, "  - %s\n", note.c_str());
    }
    std::fflush(out);
}
