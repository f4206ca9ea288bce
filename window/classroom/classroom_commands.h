#pragma once

namespace zilmarin {

class TForm1;

// Файл → «Задания для класса…» and Анализ → «Проверить ответ…».
void MakeWorksheets(TForm1& form);
void CheckStudentAnswer(TForm1& form);

}  // namespace zilmarin
