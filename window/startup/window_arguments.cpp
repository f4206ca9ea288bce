#include "window/startup/window_arguments.h"

#include <sysexits.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "window/classroom/worksheet_output.h"
#include "window/paper/command_line_export.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
// Options that Qt's application reads and takes away itself. The first reading
// comes before the application exists, and must let them pass.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "display",
                                               "name",
                                               "style",
                                               "stylesheet",
                                               "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                    "dograb",  "sync",        "testability"};

// The program's own options, their texts in the language installed when made.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            WindowCommandLine::tr("показать эту справку и выйти")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               WindowCommandLine::tr("показать версию и выйти")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        WindowCommandLine::tr("язык окна: ru или en (без этого — язык интерфейса из окружения)"),
        QStringLiteral("ru|en")};
    QCommandLineOption export_stencil{
        QStringLiteral("export-stencil"),
        WindowCommandLine::tr("записать трафарет ключа в ФАЙЛ (.pdf или .svg) и выйти, не "
                              "открывая окна: --export-stencil КЛЮЧ ФАЙЛ"),
        WindowCommandLine::tr("КЛЮЧ")};
    QCommandLineOption export_worksheet{
        QStringLiteral("export-worksheet"),
        WindowCommandLine::tr("записать листы заданий набора (файл zilmarin-cli worksheet "
                              "--json) в ФАЙЛ.pdf и выйти, не открывая окна: "
                              "--export-worksheet НАБОР ФАЙЛ.pdf"),
        WindowCommandLine::tr("НАБОР")};
    QCommandLineOption turn{
        QStringLiteral("turn"),
        WindowCommandLine::tr("с --export-stencil: как поворачивается трафарет, "
                              "по часовой стрелке (cw, так в окне) или против "
                              "(ccw)"),
        QStringLiteral("cw|ccw")};

    void AddTo(QCommandLineParser& parser) const {
        // "-platform xcb" is one option with its value, as Qt reads it.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            WindowCommandLine::tr("Зильмарин %1: шифр поворотной решётки шаг за шагом, на доске "
                                  "из клеток.")
                .arg(QStringLiteral(ZILMARIN_VERSION)));
        parser.addOptions({help, version, language, export_stencil, export_worksheet, turn});
        for (const char* name : kQtOptionsWithValue) {
            QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
        for (const char* name : kQtFlags) {
            QCommandLineOption qt(QString::fromLatin1(name));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
    }
};

// Whether the arguments are about a stencil sheet, even when they do not parse.
bool MentionsExport(const QStringList& arguments) {
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        QString name = arguments[at];
        if (name == u"--") {
            break;
        }
        name = name.section(u'=', 0, 0);
        if (name == u"--export-stencil" || name == u"-export-stencil" ||
            name == u"--export-worksheet" || name == u"-export-worksheet") {
            return true;
        }
    }
    return false;
}

QString WorksheetUsage() {
    return WindowCommandLine::tr("вызов: zilmarin --export-worksheet НАБОР.json ФАЙЛ.pdf");
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// The help or the version: a failure to write it (a full disk, a closed pipe)
// is an input/output error, not a success.
int PrintResult(const QString& text) {
    errno = 0;
    Print(stdout, text);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno != 0 ? errno : EIO;
        Print(stderr, QStringLiteral("zilmarin: ") +
                          WindowCommandLine::tr("не удаётся записать результат: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error))) +
                          u'\n');
        return EX_IOERR;
    }
    return EX_OK;
}
}  // namespace

WindowArguments WindowCommandLine::Read(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    options.AddTo(parser);
    WindowArguments read;
    const bool parsed = parser.parse(arguments);
    const QString asked_language = parser.value(options.language);
    if (parser.isSet(options.language)) {
        read.language = LanguageFromCode(asked_language.toStdString());
    }
    const QString help_hint = tr("справка: zilmarin --help");
    const auto refuse = [&](const QString& problem, const QString& hint) {
        read.action = WindowArguments::Action::kRefuse;
        read.problem = problem;
        read.hint = hint;
        return read;
    };
    if (!parsed) {
        return refuse(parser.errorText(),
                      MentionsExport(arguments) ? CommandLineExport::Usage() : help_hint);
    }
    if (parser.isSet(options.help)) {
        read.action = WindowArguments::Action::kShowHelp;
        return read;
    }
    if (parser.isSet(options.version)) {
        read.action = WindowArguments::Action::kShowVersion;
        return read;
    }
    if (parser.isSet(options.language) && !read.language) {
        return refuse(tr("«%1»: язык окна — ru или en").arg(Quoted(asked_language)), help_hint);
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(options.export_worksheet)) {
        if (parser.isSet(options.export_stencil)) {
            return refuse(tr("--export-stencil и --export-worksheet не даются вместе"), help_hint);
        }
        if (positional.size() != 1) {
            return refuse(positional.isEmpty()
                              ? tr("не назван файл заданий")
                              : tr("лишний аргумент «%1»").arg(Quoted(positional[1])),
                          WorksheetUsage());
        }
        read.action = WindowArguments::Action::kExportWorksheet;
        read.key = parser.value(options.export_worksheet);
        read.file = positional.front();
        return read;
    }
    if (!parser.isSet(options.export_stencil)) {
        if (!positional.isEmpty()) {
            return refuse(tr("лишний аргумент «%1»").arg(Quoted(positional.front())), help_hint);
        }
        return read;
    }
    if (positional.size() != 1) {
        return refuse(positional.isEmpty() ? tr("не назван файл трафарета")
                                           : tr("лишний аргумент «%1»").arg(Quoted(positional[1])),
                      CommandLineExport::Usage());
    }
    const QString turn = parser.value(options.turn);
    if (parser.isSet(options.turn) && turn != u"cw" && turn != u"ccw") {
        return refuse(tr("«%1»: поворот — cw или ccw").arg(Quoted(turn)),
                      CommandLineExport::Usage());
    }
    read.action = WindowArguments::Action::kExportStencil;
    read.turn = turn == u"ccw" ? TurnDirection::kCounterClockwise : TurnDirection::kClockwise;
    read.key = parser.value(options.export_stencil);
    read.file = positional.front();
    return read;
}

QString WindowCommandLine::HelpText() {
    const Options options;
    QCommandLineParser parser;
    options.AddTo(parser);
    return parser.helpText();
}

QString WindowCommandLine::VersionLine() {
    return QStringLiteral("zilmarin " ZILMARIN_VERSION);
}

int RunWithoutWindow(const WindowArguments& arguments) {
    switch (arguments.action) {
        case WindowArguments::Action::kShowHelp:
            return PrintResult(WindowCommandLine::HelpText());
        case WindowArguments::Action::kShowVersion:
            return PrintResult(WindowCommandLine::VersionLine() + u'\n');
        case WindowArguments::Action::kExportStencil:
            return CommandLineExport::Run(arguments.key, arguments.file, arguments.turn);
        case WindowArguments::Action::kExportWorksheet:
            return ExportWorksheetFile(arguments.key, arguments.file);
        case WindowArguments::Action::kRefuse:
            Print(stderr, QStringLiteral("zilmarin: ") + arguments.problem + u'\n');
            Print(stderr, QStringLiteral("zilmarin: ") + arguments.hint + u'\n');
            return EX_USAGE;
        case WindowArguments::Action::kOpenWindow:
            break;
    }
    return EX_SOFTWARE;  // the window is not opened from here
}

InterfaceLanguage ChosenInterfaceLanguage(const QStringList& arguments) {
    if (const auto asked = WindowCommandLine::Read(arguments).language) {
        return *asked;
    }
    return LanguageFromEnvironment();
}

}  // namespace zilmarin
