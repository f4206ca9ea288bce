#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run_window.h"
#include "grille/convention.h"
#include "grille/marks.h"
#include "grille/stencil.h"

namespace zilmarin {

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
    // Under another rule than the window's, EncryptUnderRule.
    void EncryptText();
    // One whole decryption of the key and cryptogram fields into the source field.
    // Under another rule than the window's, DecryptUnderRule.
    void DecryptText();

    // The same under any rule: a side of 2N or 2N + 1, turned either way, the
    // message written forwards or backwards as a whole. The stencil is built
    // (an even side as the window builds it) or drawn cell by cell, then each
    // block written through it in its four positions, the centre of an odd side
    // last when it takes a character, and the cryptogram read out row by row.
    // A decryption reads every whole block of the cryptogram, a backwards
    // message from its end, each letter put before those read so far.
    void EncryptUnderRule(const GrilleRule& rule);
    void DecryptUnderRule(const GrilleRule& rule);

    // What a short text is filled up with: the filler alphabet unless the
    // interface's language asks for another (grille/marks.h).
    void SetFillerAlphabet(std::u16string_view alphabet) { filler_alphabet_ = alphabet; }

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
    std::u16string PrepareText(std::u16string_view text);
    void WriteThroughStencil(std::u16string_view prepared);
    void DrawStencilFromKey(std::u16string_view key, int step_delay);
    void ReadPass(int pass, std::u16string_view cryptogram, int step_delay);
    void TurnStencil(TurnDirection turn);
    // Empties every cell the stencil does not cover, on a board of any side.
    void ClearOpenCells();

    RunWindow& window_;
    DrawnHolesTable drawn_holes_{};
    // The N and the speed that the running encryption read at its start.
    int run_size_ = 0;
    std::u16string_view filler_alphabet_;
    int run_speed_ = 0;
};

}  // namespace zilmarin
