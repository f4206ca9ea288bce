// The words of a solve, as every front end gives them: written out here by hand
// for each kind of result, in both languages.
#include "common/solve_words.h"

#include "tests/common/verdict_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace zilmarin {
namespace {

using namespace zilmarin::testing;

struct VerdictCase {
    const char* name;
    SolveResult result;
    const char* russian;
};

TEST(SolveWords, VerdictLinesInRussian) {
    SolveResult close = Result(0.5, 64, std::nullopt, StopReason::kHeld);
    close.order_close = true;
    close.order_margin = 1.26;
    SolveResult missing = Result(0.0, 64, std::nullopt, StopReason::kTimeLimit);
    missing.missing_cribs = {u"мельницы"};
    const VerdictCase cases[] = {
        {"confirmed, own letters",
         Result(0.9375, 40, PaddingKind::kOwnLetters, StopReason::kConfirmed),
         "Уверенность 0,94: текст, вероятно, прочитан верно.\n"
         "Сообщение — первые 40 из 64 знаков, дальше дополнение: буквы, взятые из самого текста.\n"
         "Поиск окончен за 2,5 с: перезапуски сошлись на одном трафарете (2 из 7).\n"},
        {"time limit, null letter",
         Result(0.2, 60, PaddingKind::kNullLetter, StopReason::kTimeLimit),
         "Уверенность низкая (0,20): текст, возможно, прочитан неверно.\n"
         "Сообщение — первые 60 из 64 знаков, дальше дополнение: одна и та же буква «Х».\n"
         "Внимание: поиск остановлен по времени (2,5 с). Ключ — лучший из найденных и может быть "
         "неверным.\n"},
        {"held, no fill shown, close order", close,
         "Уверенность 0,50: текст, вероятно, прочитан верно.\n"
         "Сообщение — весь текст (64 знаков): признаков дополнения не найдено.\n"
         "Поиск окончен за 2,5 с: лучший трафарет больше не улучшался (перезапусков: 7).\n"
         "Порядок четырёх частей текста выбран с малым перевесом (1,3 нат): проверьте, не "
         "читается ли текст лучше при другом повороте трафарета.\n"},
        {"restart limit, too short, program fill",
         Result(0.7, 10, PaddingKind::kProgramFill, StopReason::kRestartLimit),
         "Уверенность 0,70: текст, вероятно, прочитан верно.\n"
         "Сообщение — первые 10 из 64 знаков, дальше дополнение: случайные буквы и цифры, как "
         "дополняет эта программа.\n"
         "Сообщение слишком короткое, чтобы ответ был единственным (нужно знаков: 20): так же "
         "могут читаться и другие трафареты.\n"
         "Поиск окончен за 2,5 с: исчерпан предел перезапусков (7).\n"},
        {"exhausted, whole message",
         Result(1.0, 64, PaddingKind::kOwnLetters, StopReason::kExhausted),
         "Уверенность 1,00: текст, вероятно, прочитан верно.\n"
         "Сообщение — весь текст (64 знаков), дополнения нет.\n"
         "Поиск окончен за 2,5 с: перебраны все трафареты.\n"},
        {"a known word missing", missing,
         "Уверенность низкая (0,00): текст, возможно, прочитан неверно.\n"
         "В тексте нет того, что известно о сообщении: «мельницы».\n"
         "Сообщение — весь текст (64 знаков): признаков дополнения не найдено.\n"
         "Внимание: поиск остановлен по времени (2,5 с). Ключ — лучший из найденных и может быть "
         "неверным.\n"},
    };
    for (const VerdictCase& verdict : cases) {
        EXPECT_EQ(Joined(verdict.result, kRu), verdict.russian) << verdict.name;
    }
}

// A warning given before the search from the fill's marks alone is taken back
// when a convincing message long enough for one answer is found; a short or
// doubtful one leaves it standing.
TEST(SolveWords, TheVerdictTakesBackAShortMessageWarningTheTextDisproves) {
    const analysis::ShortMessageWarning warned{4, 40, 24, 30};
    const SolveResult found = Result(0.9375, 40, PaddingKind::kProgramFill, StopReason::kHeld);
    EXPECT_EQ(Words(VerdictLines(found, warned), kRu).at(2),
              "Предупреждение перед поиском не подтвердилось: знаков в сообщении — 40, а для "
              "единственного трафарета хватает 20.");
    EXPECT_EQ(Words(VerdictLines(found, warned), kEn).at(2),
              "The warning before the search does not hold: the message has 40 characters, and 20 "
              "are enough for the stencil to be the only one.");
    const std::string lifted = "Предупреждение перед поиском";
    const auto says_lifted = [&](const SolveResult& result,
                                 const std::optional<analysis::ShortMessageWarning>& before) {
        for (const std::string& line : Words(VerdictLines(result, before), kRu)) {
            if (line.starts_with(lifted)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(says_lifted(found, std::nullopt));
    EXPECT_FALSE(
        says_lifted(Result(0.9375, 10, PaddingKind::kProgramFill, StopReason::kHeld), warned));
    EXPECT_FALSE(
        says_lifted(Result(0.2, 40, PaddingKind::kProgramFill, StopReason::kHeld), warned));
}

// A grille the window cannot play is named, and an answer that is not unique
// quotes the closest other reading, cut at 40 characters.
TEST(SolveWords, OtherGrilleAndAlternativesInBothLanguages) {
    SolveResult result = Result(0.61, 64, PaddingKind::kOwnLetters, StopReason::kCancelled);
    result.convention = {5, TurnDirection::kCounterClockwise, true, CentreCell::kLastCharacter};
    result.size = 0;
    analysis::Alternative other;
    other.text = u"встретимся_у_старого_моста_в_полночь_без_опозданий";
    other.message_length = other.text.size();
    other.behind = 0.44;
    result.alternatives = {other, other};
    EXPECT_EQ(Joined(result, kRu),
              "Уверенность 0,61: текст, вероятно, прочитан верно.\n"
              "Решётка: сторона 5, поворот против часовой стрелки, сообщение вписано задом "
              "наперёд, в центре последний знак блока.\n"
              "Сообщение — весь текст (64 знаков), дополнения нет.\n"
              "Ответ не единственный: другие трафареты (2) читаются почти так же; ближайший "
              "отстаёт на 0,4 нат: «встретимся_у_старого_моста_в_полночь_без…».\n"
              "Поиск прерван через 2,5 с.\n");
    EXPECT_EQ(Joined(result, kEn),
              "Confidence 0.61: the text probably reads right.\n"
              "The grille: side 5, turned counter-clockwise, the message written backwards, the "
              "block's last character in the centre.\n"
              "The message is the whole text (64 characters), with no fill.\n"
              "The answer is not the only one: other stencils (2) read about as well; the closest "
              "is 0.4 nats behind: “встретимся_у_старого_моста_в_полночь_без…”.\n"
              "The search was cancelled after 2.5 s.\n");
}

// A backwards message read back follows its fill: the verdict counts it from
// the end, and an alternative is quoted from its message, not its fill.
TEST(SolveWords, AMessageAfterItsFillIsCountedFromTheEnd) {
    SolveResult result = Result(0.9375, 60, PaddingKind::kNullLetter, StopReason::kConfirmed);
    result.convention = {8, TurnDirection::kClockwise, true, CentreCell::kEmpty};
    result.text = u"ХХХХ" + std::u16string(60, u'а');
    result.message_start = 4;
    analysis::Alternative other;
    other.text = u"ХХХХ" + std::u16string(56, u'б') + u"ХХХХ";
    other.message_start = 4;
    other.message_length = 3;
    other.behind = 1.0;
    result.alternatives = {other};
    EXPECT_EQ(Joined(result, kRu),
              "Уверенность 0,94: текст, вероятно, прочитан верно.\n"
              "Решётка: сторона 8, поворот по часовой стрелке, сообщение вписано задом наперёд.\n"
              "Сообщение — последние 60 из 64 знаков, перед ним дополнение: одна и та же буква "
              "«Х».\n"
              "Ответ не единственный: другие трафареты (1) читаются почти так же; ближайший "
              "отстаёт на 1,0 нат: «ббб».\n"
              "Поиск окончен за 2,5 с: перезапуски сошлись на одном трафарете (2 из 7).\n");
    result.padding = PaddingKind::kProgramFill;
    result.alternatives.clear();
    EXPECT_EQ(Joined(result, kEn),
              "Confidence 0.94: the text probably reads right.\n"
              "The grille: side 8, turned clockwise, the message written backwards.\n"
              "The message is the last 60 of 64 characters, after fill: random letters and "
              "digits, as this program fills.\n"
              "The search ended after 2.5 s: restarts agreed on one stencil (2 of 7).\n");
}

// A search that gave up on a text of no language says that, and nothing of a
// message, its fill or its readings that could mislead.
TEST(SolveWords, ATextOfNoLanguageIsSaidPlainly) {
    SolveResult result = Result(0.15, 20, PaddingKind::kOwnLetters, StopReason::kUnreadable);
    result.seconds = 10.04;
    result.order_close = true;
    EXPECT_EQ(Joined(result, kRu),
              "Текст не читается ни на одном языке: за 10,0 с ни один трафарет не дал ничего "
              "похожего на речь. Возможно, это не решётка или криптограмма искажена; можно искать "
              "дольше.\n");
}

// Side 2 is no grille of the window's, though its side is even.
TEST(SolveWords, SideTwoIsNamedAsAnotherGrille) {
    SolveResult result = Result(0.9, 64, PaddingKind::kOwnLetters, StopReason::kExhausted);
    result.convention = {2, TurnDirection::kClockwise, false, CentreCell::kEmpty};
    result.size = 1;
    EXPECT_EQ(Words(VerdictLines(result), kRu).at(1),
              "Решётка: сторона 2, поворот по часовой стрелке.");
}

// Text from a cryptogram can neither move a terminal's cursor nor turn the
// line around it: it is quoted with its codes.
TEST(SolveWords, QuotedTextShowsWhatWouldActByItsCode) {
    SolveResult result = Result(0.0, 64, std::nullopt, StopReason::kTimeLimit);
    result.missing_cribs = {u"a\x1b]0;x\a\r\u202Eb\u0085"};
    EXPECT_EQ(Words(VerdictLines(result), kEn).at(1),
              "The text lacks what is known of the message: “a\\x1b]0;x\\x07\\x0d\\u202Eb\\x85”.");
}

TEST(SolveWords, NumbersTakeTheLanguagesDecimalSign) {
    EXPECT_EQ(DecimalWords(0.605, 2, kRu), "0,60");  // 0.605 is stored just below
    EXPECT_EQ(DecimalWords(15.04, 1, kRu), "15,0");
    EXPECT_EQ(DecimalWords(15.04, 1, kEn), "15.0");
    EXPECT_EQ(DecimalWords(-2.5, 1, kRu), "\u22122,5");
    EXPECT_EQ(DecimalWords(-0.01, 1, kRu), "0,0");
    EXPECT_EQ(Words(ProgressLine(3.25, 120), kRu), "Прошло 3,2 с, осталось не больше 117 с");
    EXPECT_EQ(Words(ProgressLine(3.25, 0), kEn), "3.2 s elapsed");
}

TEST(SolveWords, RefusalsBeforeAndWarningsOfASearch) {
    analysis::SolveRefusal length;
    length.kind = analysis::SolveRefusal::Kind::kNoGrilleFits;
    length.length = 39;
    length.nearest_length = 36;
    EXPECT_EQ(Words(*RefusalLine(length), kRu),
              "Ошибка! Криптограмма неверной длины (39): на 3 длиннее ближайших целых блоков "
              "(36).\rВзломать можно целые блоки решётки со стороной от 4 до 30, без одного-двух "
              "знаков или с одним-двумя лишними: по 4N² знаков при чётной стороне 2N (16, 36, 64, "
              "…), по S² или S² − 1 при нечётной S (25 или 24, 49 или 48, …)");
    length.length = 45;
    length.nearest_length = 48;
    length.grilles = analysis::GrilleChoice::kWindowOnly;
    EXPECT_EQ(Words(*RefusalLine(length), kEn),
              "Error! The cryptogram has a wrong length (45): 3 short of the nearest whole blocks "
              "(48).\rOnly whole blocks of a grille of side 2N can be broken, or one or two "
              "characters fewer or more: 4N² characters with N from 2 to 15 (16, 36, 64, …, 900)");
    analysis::SolveRefusal word;
    word.kind = analysis::SolveRefusal::Kind::kWordCannotFit;
    word.word = u"мост";
    EXPECT_EQ(Words(*RefusalLine(word), kEn),
              "“мост”: no stencil can read this word — the cryptogram lacks some of its "
              "characters.");
    analysis::SolveRefusal cells;
    cells.kind = analysis::SolveRefusal::Kind::kKnownCells;
    EXPECT_FALSE(RefusalLine(cells));
    EXPECT_EQ(Words(ShortMessageLine({4, 40, 24, 30}), kRu),
              "Внимание: около 40 знаков блока похожи на дополнение, и на сообщение остаётся около "
              "24 — меньше 30, при которых трафарет N = 4 можно узнать единственным образом. "
              "Найденный текст может оказаться не тем; известное слово поможет.");
}

// Why a model cannot be used, in the user's language: each reason its own
// sentence, naming the file read (or the model looked for).
TEST(SolveWords, AModelThatCannotBeUsedIsRefusedForItsOwnReason) {
    using analysis::ModelProblem;
    struct Case {
        ModelProblem problem;
        const char* file;
        const char* russian_first_line;
        const char* english_first_line;
    };
    const Case cases[] = {
        {ModelProblem::kNotFound, "ru.ngrams", "Ошибка! Языковая модель «ru.ngrams» не найдена.",
         "Error! The language model “ru.ngrams” was not found."},
        {ModelProblem::kCannotOpen, "/m/ru.ngrams",
         "Ошибка! Файл языковой модели «/m/ru.ngrams» не открывается.",
         "Error! The language model file “/m/ru.ngrams” cannot be opened."},
        {ModelProblem::kNotAModel, "/m/ru.ngrams",
         "Ошибка! Файл «/m/ru.ngrams» — не языковая модель.",
         "Error! The file “/m/ru.ngrams” is not a language model."},
        {ModelProblem::kOtherVersion, "/m/ru.ngrams",
         "Ошибка! Языковая модель «/m/ru.ngrams» сделана для другой версии программы.",
         "Error! The language model “/m/ru.ngrams” was made for another version of the program."},
        {ModelProblem::kDamaged, "/m/ru.ngrams",
         "Ошибка! Языковая модель «/m/ru.ngrams» повреждена.",
         "Error! The language model “/m/ru.ngrams” is damaged."},
        {ModelProblem::kOtherLanguage, "/m/en.ngrams",
         "Ошибка! В файле «/m/en.ngrams» модель другого языка или письма.",
         "Error! The file “/m/en.ngrams” holds the model of another language or writing."},
        // The folder ZILMARIN_MODEL_DIR names, and the model it lacks, apart.
        {ModelProblem::kNotInFolder, "/m/ru.ngrams",
         "Ошибка! В папке моделей «/m» (ZILMARIN_MODEL_DIR) нет языковой модели «ru.ngrams».",
         "Error! The models folder “/m” (ZILMARIN_MODEL_DIR) holds no language model "
         "“ru.ngrams”."},
        {ModelProblem::kFolderMissing, "/m/ru.ngrams",
         "Ошибка! Папки моделей «/m», названной в ZILMARIN_MODEL_DIR, нет.",
         "Error! The models folder “/m” that ZILMARIN_MODEL_DIR names does not exist."},
        {ModelProblem::kDanglingLink, "/m/ru.ngrams",
         "Ошибка! Языковая модель «/m/ru.ngrams» — символическая ссылка на файл, которого нет.",
         "Error! The language model “/m/ru.ngrams” is a symbolic link to a file that does not "
         "exist."},
        {ModelProblem::kLinkLoop, "/m/ru.ngrams",
         "Ошибка! Языковая модель «/m/ru.ngrams» — кольцо символических ссылок или цепочка "
         "длиннее 40.",
         "Error! The language model “/m/ru.ngrams” is a loop of symbolic links, or a chain "
         "longer than 40."},
        {ModelProblem::kNotAFile, "/m/ru.ngrams",
         "Ошибка! «/m/ru.ngrams» — не обычный файл (папка, канал или устройство), а языковая "
         "модель читается только из файла.",
         "Error! “/m/ru.ngrams” is not a regular file (a folder, a pipe or a device), and a "
         "language model is read from a file only."},
        {ModelProblem::kTooLarge, "/m/ru.ngrams",
         "Ошибка! Файл «/m/ru.ngrams» больше 64 МБ: это не языковая модель.",
         "Error! The file “/m/ru.ngrams” is larger than 64 MB: it is not a language model."},
        {ModelProblem::kChecksum, "/m/ru.ngrams",
         "Ошибка! Языковая модель «/m/ru.ngrams» повреждена: её байты не сходятся с контрольной "
         "суммой, с которой она записана.",
         "Error! The language model “/m/ru.ngrams” is damaged: its bytes do not match the "
         "checksum it was written with."},
        {ModelProblem::kNotALanguage, "/m/ru.ngrams",
         "Ошибка! Таблицы языковой модели «/m/ru.ngrams» не описывают язык: её вероятности не "
         "складываются в единицу или не дают её калибровки.",
         "Error! The tables of the language model “/m/ru.ngrams” describe no language: its "
         "probabilities do not add up to one, or do not give its calibration."},
        // A name that is no UTF-8 is shown byte by byte, never dropped.
        {ModelProblem::kNotAModel, "/m/\xffru.ngrams",
         "Ошибка! Файл «/m/ÿru.ngrams» — не языковая модель.",
         "Error! The file “/m/ÿru.ngrams” is not a language model."},
    };
    for (const Case& c : cases) {
        analysis::SolveRefusal refusal;
        refusal.kind = analysis::SolveRefusal::Kind::kModelMissing;
        refusal.model_problem = c.problem;
        refusal.model_file = c.file;
        const std::string russian = Words(*RefusalLine(refusal), kRu);
        const std::string english = Words(*RefusalLine(refusal), kEn);
        EXPECT_EQ(russian.substr(0, russian.find('\r')), c.russian_first_line);
        EXPECT_EQ(english.substr(0, english.find('\r')), c.english_first_line);
    }
}

// A translation that lost or added a placeholder would drop a value or show "%3".
TEST(SolveWords, BothLanguagesUseTheSamePlaceholders) {
    const std::regex placeholder("%[1-9]");
    const auto placeholders = [&](std::string_view pattern) {
        std::set<std::string> found;
        const std::string text(pattern);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
        return found;
    };
    for (int phrase = 0; phrase < static_cast<int>(Phrase::kCount); ++phrase) {
        const auto which = static_cast<Phrase>(phrase);
        EXPECT_EQ(placeholders(PhrasePattern(which, kRu)), placeholders(PhrasePattern(which, kEn)))
            << phrase;
    }
}

}  // namespace
}  // namespace zilmarin
