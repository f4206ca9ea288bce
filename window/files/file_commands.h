#pragma once

#include <QCoreApplication>

namespace zilmarin {

class TForm1;
struct FileProblem;

// Файл → Открыть текст…: a text file into the source field, or a saved key and
// cryptogram back into their fields.
void OpenText(TForm1& form);
// Файл → Сохранить ключ и криптограмму…: the two fields as a two-line text file.
void SaveKeyAndCryptogram(TForm1& form);

// The warnings of the file commands: two lines, a carriage return between them.
class FileMessages {
    Q_DECLARE_TR_FUNCTIONS(FileMessages)

public:
    static QString CannotRead(const QString& path, const FileProblem& problem);
    static QString CannotWrite(const QString& path, const FileProblem& problem);
};

}  // namespace zilmarin
