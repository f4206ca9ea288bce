// zilmarin-cli solve on German and French: letters-only cryptograms, written as
// historical ones were (capitals run together, the text written backwards),
// read without being told the language or the convention.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/program_run.h"
#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

struct Case {
    std::string code;
    std::string prose;  // 432 letters: three full blocks of N = 6
    std::string
        letters;  // the same, letters only, in capitals (written out apart from the program)
};

const Case kCases[] = {
    {"de",
     "Am Abend kamen wir in das kleine Dorf am Flusse. Der Wirt des Gasthauses gab uns ein "
     "Zimmer unter dem Dach und brachte Brot, Käse und einen Krug Wein. Am nächsten Tag sollten "
     "wir den Boten an der alten Mühle treffen, doch er kam nicht. Wir warteten bis zum Mittag, "
     "dann gingen wir zurück und fanden im Zimmer einen Brief ohne Unterschrift. Darin stand, "
     "dass die Brücke bewacht werde und wir den Weg über den Berg nehmen müssten. Noch in "
     "derselben Nacht brachen wir auf und erreichten die Grenze kurz vor dem Morgengrauen, aber "
     "unbemerkt.",
     "AMABENDKAMENWIRINDASKLEINEDORFAMFLUSSEDERWIRTDESGASTHAUSESGABUNSEINZIMMERUNTERDEMDACHUND"
     "BRACHTEBROTKÄSEUNDEINENKRUGWEINAMNÄCHSTENTAGSOLLTENWIRDENBOTENANDERALTENMÜHLETREFFENDOCH"
     "ERKAMNICHTWIRWARTETENBISZUMMITTAGDANNGINGENWIRZURÜCKUNDFANDENIMZIMMEREINENBRIEFOHNEUNTER"
     "SCHRIFTDARINSTANDDASSDIEBRÜCKEBEWACHTWERDEUNDWIRDENWEGÜBERDENBERGNEHMENMÜSSTENNOCHINDER"
     "SELBENNACHTBRACHENWIRAUFUNDERREICHTENDIEGRENZEKURZVORDEMMORGENGRAUENABERUNBEMERKT"},
    {"fr",
     "Le soir venu, nous arrivâmes au petit village près de la rivière. L'aubergiste nous donna "
     "une chambre sous le toit et nous apporta du pain, du fromage et une cruche de vin. Le "
     "lendemain matin, nous devions trouver le messager près du vieux moulin, mais il ne vint "
     "pas. Nous attendîmes jusqu'à midi, puis nous rentrâmes et trouvâmes dans la chambre une "
     "lettre non signée. Elle disait que le pont était gardé et qu'il fallait prendre le chemin "
     "de la montagne. La nuit même, nous partîmes et atteignîmes la frontière peu avant l'aube, "
     "sans bruit.",
     "LESOIRVENUNOUSARRIVÂMESAUPETITVILLAGEPRÈSDELARIVIÈRELAUBERGISTENOUSDONNAUNECHAMBRESOUSLE"
     "TOITETNOUSAPPORTADUPAINDUFROMAGEETUNECRUCHEDEVINLELENDEMAINMATINNOUSDEVIONSTROUVERLE"
     "MESSAGERPRÈSDUVIEUXMOULINMAISILNEVINTPASNOUSATTENDÎMESJUSQUÀMIDIPUISNOUSRENTRÂMESET"
     "TROUVÂMESDANSLACHAMBREUNELETTRENONSIGNÉEELLEDISAITQUELEPONTÉTAITGARDÉETQUILFALLAIT"
     "PRENDRELECHEMINDELAMONTAGNELANUITMÊMENOUSPARTÎMESETATTEIGNÎMESLAFRONTIÈREPEUAVANT"
     "LAUBESANSBRUIT"},
};

TEST(SolveLanguages, ReadsLettersOnlyGermanAndFrenchWrittenBackwards) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        TempFolder folder;
        const std::string plain = folder.Write("message.txt", c.prose);
        const ProgramRun encrypted =
            RunProgram(folder, "encrypt --letters-only --backwards --size 6 --seed 7 -o '" +
                                   folder.File("c.txt") + "' '" + plain + "'");
        ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
        const std::string saved = TempFolder::Read(folder.File("c.txt"));
        const std::string key = saved.substr(0, saved.find('\n'));
        const std::string cryptogram = saved.substr(key.size() + 1);
        ASSERT_EQ(key.size(), 144U);
        ASSERT_NE(cryptogram.substr(0, 40), c.letters.substr(0, 40));
        folder.Write("cryptogram.txt", cryptogram);

        const ProgramRun solved =
            RunProgram(folder, "solve --json '" + folder.File("cryptogram.txt") + "'");
        ASSERT_EQ(solved.exit_code, 0) << solved.err;
        // The result's own fields, before any alternative's.
        const std::size_t alternatives = solved.out.find("\"alternatives\"");
        for (const std::string& part :
             {"\"language\":\"" + c.code + "\"", "\"key\":\"" + key + "\"",
              "\"text\":\"" + c.letters + "\",\"message_start\":0,\"message_length\":432,",
              std::string("\"side\":12,\"turn\":\"cw\",\"backwards\":true,")}) {
            EXPECT_LT(solved.out.find(part), alternatives) << part << " in " << solved.out;
        }
    }
}

// Told the language, the solve reads in that one and names it.
TEST(SolveLanguages, TheLanguageCanBeGiven) {
    TempFolder folder;
    const std::string plain = folder.Write("message.txt", "Der Hund bellt laut");
    const ProgramRun encrypted =
        RunProgram(folder, "encrypt --letters-only --size 2 --seed 3 -o '" + folder.File("c.txt") +
                               "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string saved = TempFolder::Read(folder.File("c.txt"));
    folder.Write("cryptogram.txt", saved.substr(saved.find('\n') + 1));
    for (const std::string code : {"de", "fr", "en", "ru"}) {
        const ProgramRun solved = RunProgram(
            folder, "solve --json --lang " + code + " '" + folder.File("cryptogram.txt") + "'");
        ASSERT_EQ(solved.exit_code, 0) << code << ": " << solved.err;
        EXPECT_NE(solved.out.find("\"language\":\"" + code + "\""), std::string::npos)
            << solved.out;
    }
}

}  // namespace
}  // namespace zilmarin::cli
