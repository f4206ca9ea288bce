#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run_window.h"

namespace zilmarin {

// The characters that fill a short text up to a whole board. "к" stands twice
// (11th and 22nd place), so it is drawn twice as often as each other character.
inline constexpr std::u16string_view kFillerAlphabet = u"Абвгдеёжзиклмнопрстуфкцчшщэюя0123456789";

// One drawn hole: the number and the quadrant in which the cell bearing it
// becomes a hole; (0, 0) in an empty entry.
struct DrawnHole {
    std::int32_t number = 0;
    std::int32_t quadrant = 0;
    friend bool operator==(const DrawnHole&, const DrawnHole&) = default;
};

// 255 entries: N² is at most 225, so every generation fits.
inline constexpr std::size_t kDrawnHolesCapacity = 255;
using DrawnHolesTable = std::array<DrawnHole, kDrawnHolesCapacity>;

// The turning grille cipher, played out step by step on a window's boards.
//
// A run is a plain loop: it reads the sliders at the points where the cipher's
// pacing wants them, and shows each watched change through the window's step
// operations, which pause and let the window handle its events.
class GrilleEngine {
public:
    explicit GrilleEngine(RunWindow& window) : window_(window) {}

    // One whole encryption: a new random stencil, then the source text written
    // through it in four quarter-turned passes, then the cryptogram shown.
    void EncryptText();
    // One whole decryption of the key and cryptogram fields into the source field.
    void DecryptText();

    // Turns the visible board a quarter turn clockwise, without a step.
    void QuarterTurn();
    std::u16string ReadKey() const;

    // Stages of the stencil's generation, in the order the run calls them.
    void FillBaseQuadrant();
    void CopyTurnedQuadrant(int quadrant);
    void HighlightQuadrant(int quadrant);
    void DrawHoles();
    bool IsNumberDrawn(int number) const;
    void MarkHoles();
    void InvertBoard();

    // Stages of the writing.
    void ResetWorkBoard();
    void ClearLetters();
    void WriteChunk(std::u16string_view chunk);
    void CollectLetters();
    void ShowCryptogram();

    const DrawnHolesTable& drawn_holes() const { return drawn_holes_; }

private:
    void GenerateStencil();
    std::u16string PrepareText(std::u16string text);
    void WriteThroughStencil(std::u16string_view prepared);
    void DrawStencilFromKey(std::u16string_view key, int step_delay);
    void ReadPass(int pass, std::u16string_view cryptogram, int step_delay);

    RunWindow& window_;
    DrawnHolesTable drawn_holes_{};
    // The N and the speed that the running encryption read at its start.
    int run_size_ = 0;
    int run_speed_ = 0;
};

// The top left cell of a quadrant (1 to 4, clockwise from the top left).
CellPosition QuadrantOrigin(int quadrant, int size);

// Holes drawn for each quadrant: ⌊S/4⌋ for 1, 2, 3 and the rest for 4, S = N².
int QuadrantQuota(int quadrant, int size);

}  // namespace zilmarin
