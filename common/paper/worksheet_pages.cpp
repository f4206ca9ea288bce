/*
 * Lays out a set of exercises as drawings, measured in millimetres from the corner inside the
 * margins. WorksheetPages joins three runs of pages in order: a StudentPage for each exercise, a
 * StencilPage where the kind has one, then AnswerPages for the whole set. Text goes through
 * Column, which keeps the running height. Boards, rules and side labels are pushed straight into
 * the same Drawing, and Skip then adds the height they took, so the two stay in step.
 */
#include "common/paper/worksheet_pages.h"

#include <algorithm>

#include "common/classroom/classroom_words.h"
#include "common/paper/stencil_sheet.h"
#include "common/phrases.h"
#include "common/utf8.h"
#include "grille/blocks.h"
#include "grille/convention.h"
#include "grille/key_format.h"

namespace zilmarin::paper {

namespace {
using classroom::Exercise;
using classroom::ExerciseKind;
using classroom::KindPhrase;

// The margin comes off both sides, which leaves 180 by 267 mm.
constexpr double kWidthMm = kWorksheetPageMm.x - 2 * kWorksheetMarginMm;
constexpr double kHeightMm = kWorksheetPageMm.y - 2 * kWorksheetMarginMm;
constexpr double kHeadingMm = 5;
constexpr double kTextMm = 3.5;
constexpr double kMonoMm = 3;
constexpr double kAscentEm = 0.95;
constexpr double kRuleSpacingMm = 9;

std::string Say(Phrase phrase, std::vector<PhraseValue> values, InterfaceLanguage language) {
    return Words(PhraseLine{phrase, std::move(values)}, language);
}

// Lines are added from the top, each moving `y` down by its spacing.
class Column {
public:
    explicit Column(Drawing& page) : page_(page) {}

    double Y() const { return y_; }
    void Skip(double mm) { y_ += mm; }

    // The label's point is its baseline, so it is set below `y` by 0.95 of the size: text of 3.5
    // mm at y 10 has its baseline at 13.325.
    void Line(std::string text, double size_mm, Typeface face) {
        page_.shapes.push_back(
            Label{{0, y_ + size_mm * kAscentEm}, std::move(text), size_mm, face});
        y_ += kLineSpacingEm * size_mm;
    }
    void Wrapped(std::string_view text, double size_mm, Typeface face) {
        for (std::string& line : WrapText(text, kWidthMm, size_mm, face)) {
            Line(std::move(line), size_mm, face);
        }
    }
    // A text with no spaces to break at (a key, a cryptogram): cut at the width.
    void Cut(std::u16string_view text, double size_mm) {
        // At least one character goes on a line, since with a count of 0 the loop below would
        // never advance. The fraction is dropped, as a character that only partly fits would pass
        // the width.
        const auto per_line = static_cast<std::size_t>(
            std::max(1.0, kWidthMm / (AdvanceEm(Typeface::kMono) * size_mm)));
        for (std::size_t start = 0; start < text.size(); start += per_line) {
            Line(EncodeUtf8(text.substr(start, per_line)), size_mm, Typeface::kMono);
        }
    }

private:
    Drawing& page_;
    double y_ = 0;
};

Drawing Page() {
    return {kWidthMm, kHeightMm, {}};
}

std::string Heading(const Exercise& exercise, InterfaceLanguage language) {
    return Say(Phrase::kSheetHeadingHalf,
               {KindPhrase(exercise.code.kind), static_cast<long long>(exercise.code.size)},
               language);
}

// The board of 2N × 2N cells, its top marked as the stencil's, the cryptogram
// (when given) written into its cells row by row.
void AddBoard(Drawing& page, double top, int side, std::u16string_view letters) {
    const double grid = side * kWorksheetCellMm;
    const double left = (kWidthMm - grid) / 2;
    // A triangle 4.5 mm wide, its point up and its base 1 mm above the board. It reaches about 4.9
    // mm over `top`, so the caller has to leave that room; StudentPage skips 9 mm.
    page.shapes.push_back(Polyline{{{left + grid / 2, top - 4.5 * 0.87 - 1},
                                    {left + grid / 2 - 2.25, top - 1},
                                    {left + grid / 2 + 2.25, top - 1}},
                                   true,
                                   {kInk, std::nullopt, 0}});
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const double x = left + column * kWorksheetCellMm;
            const double y = top + row * kWorksheetCellMm;
            page.shapes.push_back(
                Box{x, y, kWorksheetCellMm, kWorksheetCellMm, {std::nullopt, kInk, 0.2}});
            // With side 8, row 2 and column 3 take the letter at index 19. A text shorter than the
            // board leaves the remaining cells blank.
            const auto at = static_cast<std::size_t>(row * side + column);
            if (at < letters.size()) {
                page.shapes.push_back(Label{{x + kWorksheetCellMm / 2, y + kWorksheetCellMm * 0.7},
                                            EncodeUtf8(letters.substr(at, 1)),
                                            kWorksheetCellMm * 0.55,
                                            Typeface::kSans,
                                            Anchor::kMiddle});
            }
        }
    }
    page.shapes.push_back(Box{left, top, grid, grid, {std::nullopt, kInk, 0.4}});
}

Drawing StudentPage(const Exercise& exercise, InterfaceLanguage language) {
    Drawing page = Page();
    Column column(page);
    column.Line(Heading(exercise, language), kHeadingMm, Typeface::kSansBold);
    column.Skip(3);
    // The name's line on the left, the code on the right.
    const double baseline = column.Y() + kTextMm * kAscentEm;
    page.shapes.push_back(Label{{0, baseline}, Say(Phrase::kWorkName, {}, language), kTextMm});
    page.shapes.push_back(
        Polyline{{{14, baseline + 0.8}, {105, baseline + 0.8}}, false, {std::nullopt, kInk, 0.2}});
    page.shapes.push_back(
        Label{{kWidthMm, baseline},
              Say(Phrase::kWorkCode, {Quote{DecodeUtf8(CodeText(exercise.code)).text}}, language),
              kTextMm,
              Typeface::kSansBold,
              Anchor::kEnd});
    column.Skip(kTextMm * 2.5);
    // N² of the board's 4N² cells: N = 4 gives 16 holes on a board of 8 × 8. The cast comes first,
    // so the product is taken in long long.
    const long long holes = static_cast<long long>(exercise.code.size) * exercise.code.size;
    switch (exercise.code.kind) {
        case ExerciseKind::kDecrypt:
            column.Wrapped(Say(Phrase::kWorkHowDecrypt, {}, language), kTextMm, Typeface::kSans);
            break;
        case ExerciseKind::kEncrypt:
            column.Wrapped(Say(Phrase::kWorkHowEncrypt, {holes}, language), kTextMm,
                           Typeface::kSans);
            break;
        case ExerciseKind::kBreak:
            column.Wrapped(Say(Phrase::kWorkHowBreak, {Quote{exercise.known_word}}, language),
                           kTextMm, Typeface::kSans);
            break;
    }
    column.Skip(9);
    const int side = 2 * exercise.code.size;
    // For an encrypting exercise the cryptogram is the answer, so the board stays empty and the
    // prepared text is printed below it instead.
    AddBoard(
        page, column.Y(), side,
        exercise.code.kind == ExerciseKind::kEncrypt ? std::u16string_view() : exercise.cryptogram);
    column.Skip(side * kWorksheetCellMm + 6);
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        column.Wrapped(Say(Phrase::kWorkText, {}, language), kTextMm, Typeface::kSans);
        column.Cut(exercise.prepared, kMonoMm * 1.3);
        column.Skip(3);
    }
    column.Line(Say(Phrase::kWorkAnswer, {}, language), kTextMm, Typeface::kSansBold);
    // Ruled lines for the answer, to the foot of the page.
    for (double y = column.Y() + kRuleSpacingMm - 2; y <= kHeightMm; y += kRuleSpacingMm) {
        page.shapes.push_back(Polyline{{{0, y}, {kWidthMm, y}}, false, {std::nullopt, kInk, 0.15}});
    }
    return page;
}

// Side and cell size are those StudentPage gives its board, so the cut-out stencil matches the
// cells it is laid on.
Drawing StencilPage(const Exercise& exercise, InterfaceLanguage language) {
    const StencilSheet sheet(2 * exercise.code.size, kWorksheetCellMm, TurnDirection::kClockwise,
                             language);
    return sheet.StencilPage(exercise.stencil, CodeText(exercise.code));
}

// Every student's code, key and answer, as many to a page as fit.
std::vector<Drawing> AnswerPages(std::span<const Exercise> set, InterfaceLanguage language) {
    std::vector<Drawing> pages;
    // The set must not be empty here; WorksheetPages returns early for one that is. The heading is
    // worded once, from the first exercise, and repeated on each answer page.
    const Exercise& first = set.front();
    const std::string heading = Words(classroom::AnswersHeading(first.code), language);
    std::optional<Column> column;
    for (const Exercise& exercise : set) {
        // One student's lines, laid out apart first to learn their height.
        Drawing block{kWidthMm, 0, {}};
        Column lines(block);
        lines.Line(Say(Phrase::kWorkStudent,
                       {static_cast<long long>(exercise.code.student),
                        Quote{DecodeUtf8(CodeText(exercise.code)).text}},
                       language),
                   kTextMm, Typeface::kSansBold);
        lines.Line(Say(Phrase::kWorkKey, {}, language), kTextMm, Typeface::kSans);
        lines.Cut(KeyText(exercise.stencil), kMonoMm);
        lines.Line(Say(Phrase::kWorkAnswerIs, {}, language), kTextMm, Typeface::kSans);
        if (exercise.code.kind == ExerciseKind::kEncrypt) {
            lines.Cut(exercise.cryptogram, kMonoMm);
        } else {
            lines.Wrapped(EncodeUtf8(exercise.sentence), kTextMm, Typeface::kSans);
        }
        lines.Skip(3);
        // A student's block is never split: at y 200 a block of 60 mm ends at 260 and stays, while
        // one of 70 mm would end at 270 and starts a new page.
        if (!column || column->Y() + lines.Y() > kHeightMm) {
            // Adding a page can move the earlier ones in memory and leave the old column's
            // reference dangling, so the column is rebuilt before it is used again.
            pages.push_back(Page());
            column.emplace(pages.back());
            column->Line(heading, kHeadingMm, Typeface::kSansBold);
            column->Skip(4);
        }
        for (Shape& shape : block.shapes) {
            // The block was laid out from y 0 and is shifted down to the column's place. std::get
            // throws for another kind of shape, so the block may hold only what Column adds, which
            // is labels.
            std::get<Label>(shape).at.y += column->Y();
            pages.back().shapes.push_back(std::move(shape));
        }
        column->Skip(lines.Y());
    }
    return pages;
}
}  // namespace

std::vector<Drawing> WorksheetPages(std::span<const Exercise> set, InterfaceLanguage language) {
    std::vector<Drawing> pages;
    if (set.empty()) {
        return pages;
    }
    for (const Exercise& exercise : set) {
        pages.push_back(StudentPage(exercise, language));
    }
    for (const Exercise& exercise : set) {
        if (exercise.code.kind != ExerciseKind::kBreak) {
            pages.push_back(StencilPage(exercise, language));
        }
    }
    for (Drawing& page : AnswerPages(set, language)) {
        pages.push_back(std::move(page));
    }
    return pages;
}

// Shares Heading with StudentPage, so the title reads the same as the first page's heading.
std::string WorksheetTitle(const Exercise& first, InterfaceLanguage language) {
    return Heading(first, language);
}

}  // namespace zilmarin::paper
