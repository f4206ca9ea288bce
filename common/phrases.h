#pragma once

// The one catalogue of what the program says beyond the window's own controls,
// worded once in both languages for every front end: a solve's verdict, its
// warning, progress and refusals, the texts printed on paper, and the words
// that only the page says, so that their translation is kept here too. A front
// end shows these lines; none words them on its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/interface_language.h"

namespace zilmarin {

// Every sentence and part of one, in the catalogue's order.
enum class Phrase {
    kNothing,
    kConfident,
    kNotConfident,
    kUnreadable,
    kMissingKnown,
    kConvention,
    kTurnClockwise,
    kTurnCounterClockwise,
    kWrittenBackwards,
    kCentreEmpty,
    kCentreLetter,
    kMessageWithoutSigns,
    kMessageWhole,
    kMessageThenFill,
    kMessageThenNullLetter,
    kFillThenMessage,
    kNullLetterThenMessage,
    kFillProgram,
    kFillOwnLetters,
    kTooShort,
    kWarningLifted,
    kAlternatives,
    kStopExhausted,
    kStopConfirmed,
    kStopHeld,
    kStopRestartLimit,
    kStopTimeLimit,
    kStopCancelled,
    kOrderClose,
    kLetterMissing,
    kLetterMissingFirst,
    kLetterExtra,
    kLettersMissing,
    kLettersMissingTogether,
    kLettersMissingFirstAnd,
    kLettersMissingFirstTwo,
    kLettersExtra,
    kMistakeBlock,
    kMistakeBlockTwoPlaces,
    kMistakeBlocksTwo,
    kMistakePassesOutOfOrder,
    kMistakeWrongTurn,
    kMistakePassInPreviousOrder,
    kMistakeRowTwice,
    kMistakeRowLeftOut,
    kMistakeNeighboursSwapped,
    kMistakeInBlock,
    kPositionReadsOne,
    kPositionsReadTwo,
    kPositionsReadThree,
    kInRussian,
    kInEnglish,
    kInGerman,
    kInFrench,
    kShortMessage,
    kElapsed,
    kElapsedAndLeft,
    kRefuseEmpty,
    kRefuseLength,
    kRefuseLengthWindow,
    kRefuseLengthOver,
    kRefuseLengthWindowOver,
    kRefuseModelNotFound,
    kRefuseModelCannotOpen,
    kRefuseModelNotAModel,
    kRefuseModelOtherVersion,
    kRefuseModelDamaged,
    kRefuseModelOtherLanguage,
    kRefuseModelNotInFolder,
    kRefuseModelFolderMissing,
    kRefuseModelDanglingLink,
    kRefuseModelLinkLoop,
    kRefuseModelNotAFile,
    kRefuseModelTooLarge,
    kRefuseModelChecksum,
    kRefuseModelNotALanguage,
    kRefuseWord,
    kRefuseKeyNotSquare,
    kRefuseNotWholeBlocks,
    kRefuseOddSideTooLarge,
    kRefuseKeyLineBreaks,
    kRefuseKeySpaces,
    kRefuseKeySpacesAndLineBreaks,
    kRefuseKeyThenCryptogram,
    kTakeKeyDigits,
    kTakeKeyAndCryptogram,
    kSourceCut,
    kSourceCutLargest,
    kSheetStencil,
    kSheetBoard,
    kSheetHeadingHalf,
    kSheetHeadingSide,
    kSheetTitleHalf,
    kSheetTitleSide,
    kSheetKeyHalf,
    kSheetKeySide,
    kSheetHowWindow,
    kSheetHow,
    kSheetClockwise,
    kSheetCounterClockwise,
    kSheetCentre,
    kSheetBoardRead,
    kWorkDecrypt,
    kWorkEncrypt,
    kWorkBreak,
    kWorkName,
    kWorkCode,
    kWorkHowDecrypt,
    kWorkHowEncrypt,
    kWorkText,
    kWorkHowBreak,
    kWorkAnswer,
    kWorkAnswers,
    kWorkStudent,
    kWorkKey,
    kWorkAnswerIs,
    kWorkKnownWord,
    kWorkCryptogramIs,
    kWorkTextIs,
    kCheckRight,
    kCheckWrong,
    kCheckWrongCells,
    kCheckOneSlip,
    kCheckSlips,
    kCheckCharMissing,
    kCheckCharExtra,
    kCheckCharDoubled,
    kCheckCharChanged,
    kCheckCharsSwapped,
    kCheckCellMissing,
    kCheckFirstCellMissing,
    kCheckCellExtra,
    kCheckCellDoubled,
    kCheckCellChanged,
    kCheckCellsSwapped,
    kCheckWrongTurn,
    kCheckSecond,
    kCheckThird,
    kCheckCounterClockwise,
    kCheckPassesOutOfOrder,
    kCheckPassInPreviousOrder,
    kCheckRowTwice,
    kCheckRowLeftOut,
    kCheckBesides,
    kCheckBadCode,
    kCheckNeedsSet,
    kCheckNotInSet,
    kSetBadFile,
    kSetSize,
    kSetCount,
    kSetSeed,
    kSetNotText,
    kSetNotOneCell,
    kSetEmpty,
    kSetTooLong,
    kSetTooShort,
    kSetNoneFits,
    kSetNoneLongEnough,
    kPageProgramName,
    kPageOtherLanguage,
    kPageStencilFileName,
    kPageLoadingModels,
    kPageModelMissing,
    kPageSolverUnavailable,
    kPageNotSecure,
    kPageOneThread,
    kPageSentencesFromFile,
    kPageSentencesFile,
    kPageNoSentencesFile,
    kPageSetFile,
    kPageDescription,
    kPageLoadingProgram,
    kPageProgramNotLoaded,
    kPageRunKeyPause,
    kPageRunKeyStep,
    kPageRunKeyFinish,
    kPageScreenshotWide,
    kPageScreenshotNarrow,
    kPageCellHole,
    kRunNumbering,
    kRunCopyingNumbers,
    kRunHoles,
    kRunStencilReady,
    kRunStencilFromKey,
    kRunWritingPass,
    kRunReadingPass,
    kRunCryptogram,
    kRunBlockStencil,
    kRunBlockWritingPass,
    kRunBlockReadingPass,
    kRunBlockCryptogram,
    kRunEncrypted,
    kRunDecrypted,
    kCount
};

struct Decimal {
    double value = 0;
    int places = 1;
};

// A piece of a text the user gave or the solver read, quoted by the one rule
// of common/quoting.h: control and direction-changing characters are shown by
// their codes, so a cryptogram can neither rewrite a terminal nor turn the line
// around it, and a long one is cut to an excerpt.
struct Quote {
    std::u16string text;
};

using PhraseValue = std::variant<long long, Decimal, Quote, Phrase>;

// One sentence: its phrase and the values of its %1, %2, ….
struct PhraseLine {
    Phrase phrase = Phrase::kNothing;
    std::vector<PhraseValue> values;
    friend bool operator==(const PhraseLine&, const PhraseLine&) = default;
};

// A line in words. A refusal's two parts are separated by "\r", as in the
// window's warnings.
std::string Words(const PhraseLine& line, InterfaceLanguage language);
std::vector<std::string> Words(const std::vector<PhraseLine>& lines, InterfaceLanguage language);

// A text as a line quotes it (Quote).
std::string ShownText(std::u16string_view text);

// A number in the language's way: its decimal sign, and a real minus sign.
std::string DecimalWords(double value, int places, InterfaceLanguage language);

// The pattern of a phrase: for tests that hold the two languages to the same
// placeholders.
std::string_view PhrasePattern(Phrase phrase, InterfaceLanguage language);

}  // namespace zilmarin
